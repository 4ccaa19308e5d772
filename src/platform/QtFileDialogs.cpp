#include "platform/QtFileDialogs.h"

#include <QApplication>
#include <QFileDialog>

namespace {

QString runDialog(QFileDialog::AcceptMode mode, const QString& title, const QList<FileFilter>& filters)
{
    QFileDialog dialog(QApplication::activeWindow(), title);
    dialog.setOption(QFileDialog::DontUseNativeDialog);
    dialog.setAcceptMode(mode);
    dialog.setFileMode(mode == QFileDialog::AcceptOpen ? QFileDialog::ExistingFile : QFileDialog::AnyFile);
    const QStringList names = nameFilters(filters);
    dialog.setNameFilters(names);
    if (!names.isEmpty())
        dialog.selectNameFilter(names.first());
    if (dialog.exec() != QDialog::Accepted)
        return QString();
    return dialog.selectedFiles().value(0);
}

} // namespace

QStringList nameFilters(const QList<FileFilter>& filters)
{
    QStringList result;
    for (const FileFilter& filter : filters) {
        QStringList patterns = filter.patterns.split(QLatin1Char(';'), Qt::SkipEmptyParts);
        for (QString& pattern : patterns) {
            pattern = pattern.trimmed();
            if (pattern == QLatin1String("*.*"))
                pattern = QStringLiteral("*");
        }
        result << QStringLiteral("%1 (%2)").arg(filter.name, patterns.join(QLatin1Char(' ')));
    }
    return result;
}

QString QtFileDialogs::openFile(const QString& title, const QList<FileFilter>& filters)
{
    return runDialog(QFileDialog::AcceptOpen, title, filters);
}

QString QtFileDialogs::saveFile(const QString& title, const QList<FileFilter>& filters)
{
    // Overwriting is confirmed by default and no default suffix is set.
    return runDialog(QFileDialog::AcceptSave, title, filters);
}
