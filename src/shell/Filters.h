#pragma once

#include <QList>
#include <QString>
#include <QStringList>

class MainMenus;
class ProgramFolder;

struct FilterProgram {
    QString fileName; // the program's file name in the filters folder
    QString caption;  // its Filters menu item
};

// The title of the filters' windows and messages.
inline const QString FiltersTitle = QStringLiteral("Filters");

// A filter program's caption: its file name's part before the first ".exe" (in any
// letter case), first letter in upper case.
QString FilterCaption(const QString& fileName);

// The filter programs in a folder: the regular files the user may execute, sorted by
// name without regard to case, with their captions.
QList<FilterProgram> ListFilterPrograms(const QString& folder);

// The file name of the first of `names` that is a filter program of the program's filters
// folder, the letter case not mattering; empty when there is none.
QString FindFilterProgram(const ProgramFolder& folder, const QStringList& names);

// Puts one Filters menu item per filter program of the program's filters folder; the
// first takes over the item "Default". A missing filters folder leaves "Default" alone
// and says so on standard error.
void LoadFilters(const ProgramFolder& folder, MainMenus& menus);
