/*
 * Fills the Window menu with the tile and cascade commands. Each time the menu opens, it rebuilds
 * the list of document windows below Cascade and checks the active one; choosing an entry
 * activates its window. Cascade_Click arranges the windows, then runs the filter program if the
 * program folder has one.
 */
#include "shell/WindowMenu.h"

#include "shell/FilterCommand.h"
#include "shell/Filters.h"
#include "shell/MainMenus.h"
#include "shell/WindowArrangement.h"
#include "shell/frmMain.h"

#include <QAction>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QMenu>
#include <QPointer>

namespace {

QAction* addCommand(QMenu& menu, const QString& name, const QString& caption)
{
    QAction* item = menu.addAction(caption);
    item->setObjectName(name);
    return item;
}

// Replaces whatever follows `last` in the menu with the list of document windows.
void listWindows(QMenu& menu, QAction* last, QMdiArea& area)
{
    const QList<QAction*> items = menu.actions();
    // removeAction alone leaves the action alive, so each old entry, the separator included, is
    // also scheduled for deletion.
    for (qsizetype i = items.indexOf(last) + 1; i < items.size(); ++i) {
        menu.removeAction(items[i]);
        items[i]->deleteLater();
    }
    const QList<QMdiSubWindow*> windows = area.subWindowList(QMdiArea::CreationOrder);
    if (windows.isEmpty())
        return;
    menu.addSeparator();
    for (QMdiSubWindow* window : windows) {
        QString caption = window->windowTitle();
        // Doubled so an ampersand in a title shows as itself instead of marking a shortcut key.
        caption.replace(QLatin1Char('&'), QLatin1String("&&"));
        QAction* item = menu.addAction(caption);
        item->setObjectName(QStringLiteral("WindowList"));
        // Only the active window carries a check mark; the others show none.
        const bool active = window == area.currentSubWindow();
        item->setCheckable(active);
        item->setChecked(active);
        // Held weakly: if the window closes before its entry is chosen, the entry does nothing.
        QPointer<QMdiSubWindow> target = window;
        QObject::connect(item, &QAction::triggered, &area, [&area, target] {
            if (target)
                area.setActiveSubWindow(target);
        });
    }
}

} // namespace

void addWindowMenuItems(frmMain& main)
{
    QMenu& menu = *main.menus().Window;
    QMdiArea& area = main.documentArea();
    // Each connection uses main as its context, so it goes away when the main window is destroyed.
    QObject::connect(addCommand(menu, QStringLiteral("ArrHorizontal"), QStringLiteral("Tile &Horizontal")),
                     &QAction::triggered, &main, [&area] { Arrange(area, Arrangement::TileHorizontal); });
    QObject::connect(addCommand(menu, QStringLiteral("ArrVertival"), QStringLiteral("Tile &Vertical")),
                     &QAction::triggered, &main, [&area] { Arrange(area, Arrangement::TileVertical); });
    QAction* cascade = addCommand(menu, QStringLiteral("Cascade"), QStringLiteral("&Cascade"));
    QObject::connect(cascade, &QAction::triggered, &main, [&main] { Cascade_Click(main); });
    // Rebuilt on every opening, so the list reflects windows opened, closed or retitled since the
    // last time.
    QObject::connect(&menu, &QMenu::aboutToShow, &main,
                     [&menu, cascade, &area] { listWindows(menu, cascade, area); });
}

void Cascade_Click(frmMain& main)
{
    Arrange(main.documentArea(), Arrangement::Cascade);
    // Searched under two names; an empty result is taken as not found.
    const QString found = FindFilterProgram(*main.platform().programFolder,
                                            {QStringLiteral("filter.exe"), QStringLiteral("filter")});
    // Arranging windows is what the user asked for: without the program there is nothing
    // more to do and nothing to tell.
    if (!found.isEmpty())
        ApplyFilter(main, found);
}
