/*
 * Adds the Preferences, Help Topics, Homepage and About items to the main menus and holds the
 * commands behind them. Each command is a free function taking what it needs, so the menu lambdas
 * capture only the main window.
 */
#include "shell/InformationWindows.h"

#include "platform/UrlOpener.h"
#include "shell/PreferencesWindow.h"
#include "shell/MainMenus.h"
#include "shell/frmAbout.h"
#include "shell/frmMain.h"

#include <QAction>
#include <QMenu>
#include <QUrl>

namespace {

// The object name lets the item be looked up with findChild.
QAction* addCommand(QMenu& menu, const QString& name, const QString& caption)
{
    QAction* item = menu.addAction(caption);
    item->setObjectName(name);
    return item;
}

} // namespace

void addInformationMenuItems(frmMain& main)
{
    MainMenus& menus = main.menus();
    QObject::connect(addCommand(*menus.Edit, QStringLiteral("Preferences"), QStringLiteral("Preferences")),
                     &QAction::triggered, &main, [&main] { Preferences_Click(main); });
    // Help Topics is added with no handler, so choosing it does nothing.
    addCommand(*menus.Help, QStringLiteral("topics"), QStringLiteral("Help Topics"));
    QObject::connect(addCommand(*menus.Help, QStringLiteral("Homepage"), QStringLiteral("Homepage")),
                     &QAction::triggered, &main, [&main] { Homepage_Click(*main.platform().urlOpener); });
    QObject::connect(addCommand(*menus.Help, QStringLiteral("AboutTarnwick"), QStringLiteral("&About Tarnwick")),
                     &QAction::triggered, &main, [&main] { AboutTarnwick_Click(main); });
}

frmAbout* AboutTarnwick_Click(frmMain& main)
{
    // A new About window is made on each call, owned by the main window.
    auto* about = new frmAbout(&main);
    about->show();
    about->raise();
    about->activateWindow();
    return about;
}

PreferencesWindow* Preferences_Click(frmMain& main)
{
    // One Preferences window: while it is up, choosing the command again brings it forward.
    PreferencesWindow* preferences = nullptr;
    // Only direct children are searched, and hidden ones are passed over, so a closed window that
    // still exists is not reused; when several are shown, the last one found wins.
    for (PreferencesWindow* open : main.findChildren<PreferencesWindow*>(QString(), Qt::FindDirectChildrenOnly))
        if (!open->isHidden())
            preferences = open;
    if (!preferences)
        preferences = new PreferencesWindow(&main);
    preferences->show();
    preferences->raise();
    preferences->activateWindow();
    return preferences;
}

void Homepage_Click(UrlOpener& opener)
{
    opener.open(QUrl(QString::fromLatin1(HomepageAddress)));
}
