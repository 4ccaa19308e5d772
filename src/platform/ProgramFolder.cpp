#include "platform/ProgramFolder.h"

#include <QDir>

namespace {

// The entry of folder named name without regard to case: the exact spelling when it
// exists, else the first match in name order; empty when there is none.
QString matchingEntry(const QDir& folder, const QString& name, QDir::Filters kind)
{
    QString match;
    const QStringList entries = folder.entryList(kind | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot, QDir::Name);
    for (const QString& entry : entries) {
        if (entry == name)
            return entry;
        if (match.isEmpty() && entry.compare(name, Qt::CaseInsensitive) == 0)
            match = entry;
    }
    return match;
}

} // namespace

QString ProgramFolder::folderPath(const QString& subfolder) const
{
    const QDir root(path());
    const QString entry = matchingEntry(root, subfolder, QDir::Dirs);
    return entry.isEmpty() ? QString() : root.filePath(entry);
}

QString ProgramFolder::filePath(const QString& subfolder, const QString& name) const
{
    const QString folder = folderPath(subfolder);
    if (folder.isEmpty())
        return QDir(path()).filePath(subfolder + QLatin1Char('/') + name);
    const QString entry = matchingEntry(QDir(folder), name, QDir::Files);
    return QDir(folder).filePath(entry.isEmpty() ? name : entry);
}
