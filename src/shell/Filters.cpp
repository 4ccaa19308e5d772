/*
 * Finds the executable files of the filters folder, makes their menu captions and fills the
 * Filters menu from them; FindFilterProgram and LoadFilters both go through ListFilterPrograms,
 * which uses FilterCaption.
 */
#include "shell/Filters.h"

#include "platform/ProgramFolder.h"
#include "shell/MainMenus.h"

#include <QAction>
#include <QDir>
#include <QFileInfo>
#include <QtGlobal>

QString FilterCaption(const QString& fileName)
{
    // For "blur.EXE" the cut is 4, giving "blur" and then "Blur"; a name without ".exe" is kept
    // whole.
    const qsizetype cut = fileName.indexOf(QLatin1String(".exe"), 0, Qt::CaseInsensitive);
    QString caption = cut < 0 ? fileName : fileName.left(cut);
    if (!caption.isEmpty())
        caption[0] = caption[0].toUpper();
    return caption;
}

QList<FilterProgram> ListFilterPrograms(const QString& folder)
{
    QList<FilterProgram> programs;
    const QDir dir(folder);
    // The listing is already sorted without regard to case, so the menu order follows it.
    const QFileInfoList entries =
        dir.entryInfoList(QDir::Files | QDir::Executable, QDir::Name | QDir::IgnoreCase);
    for (const QFileInfo& entry : entries) {
        if (entry.isFile() && entry.isExecutable())
            programs.append({entry.fileName(), FilterCaption(entry.fileName())});
    }
    return programs;
}

QString FindFilterProgram(const ProgramFolder& folder, const QStringList& names)
{
    const QString filters = folder.folderPath(QStringLiteral("filters"));
    if (filters.isEmpty())
        return QString();
    const QList<FilterProgram> programs = ListFilterPrograms(filters);
    // The order of names decides the winner, not the folder's order: the first name that matches
    // any program is returned, in the program's own letter case.
    for (const QString& name : names)
        for (const FilterProgram& program : programs)
            if (program.fileName.compare(name, Qt::CaseInsensitive) == 0)
                return program.fileName;
    return QString();
}

void LoadFilters(const ProgramFolder& folder, MainMenus& menus)
{
    const QString filters = folder.folderPath(QStringLiteral("filters"));
    if (filters.isEmpty() || !QFileInfo(filters).isReadable()) {
        qWarning("Tarnwick: no readable filters folder in %s; the Filters menu lists no filters.",
                 qPrintable(QDir::toNativeSeparators(folder.path())));
        return;
    }
    const QList<FilterProgram> programs = ListFilterPrograms(filters);
    for (qsizetype i = 0; i < programs.size(); ++i) {
        // The first program reuses the menu's existing first filter item; each further program
        // gets a new item.
        QAction* item = i == 0 ? menus.Filter.first() : menus.addFilterItem();
        item->setVisible(true);
        item->setData(programs[i].fileName);
        item->setText(programs[i].caption);
    }
}
