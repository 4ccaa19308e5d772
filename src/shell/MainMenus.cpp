/*
 * Builds the main window's six menus, each hidden until it holds an action, and shows a menu's
 * entry in the bar only while that menu has any action, separators included. The object is a child
 * of the bar and watches the menus themselves. File starts with a separator and Exit; Filters
 * starts with Filter(0), captioned Default, then six disabled placeholders, and addFilterItem
 * inserts each new item before them.
 */
#include "shell/MainMenus.h"

#include <QAction>
#include <QActionEvent>
#include <QMenu>
#include <QMenuBar>

MainMenus::MainMenus(QMenuBar& bar) : QObject(&bar)
{
    File = addMenu(bar, QStringLiteral("File"), QStringLiteral("&File"));
    Edit = addMenu(bar, QStringLiteral("Edit"), QStringLiteral("&Edit"));
    Image = addMenu(bar, QStringLiteral("Image"), QStringLiteral("&Image"));
    Filters = addMenu(bar, QStringLiteral("Filters"), QStringLiteral("&Filters"));
    Window = addMenu(bar, QStringLiteral("Window"), QStringLiteral("&Window"));
    Help = addMenu(bar, QStringLiteral("Help"), QStringLiteral("&Help"));

    // Commands insert their items before the separator above Exit.
    File->addSeparator();
    Exit = File->addAction(QStringLiteral("E&xit"));
    Exit->setObjectName(QStringLiteral("Exit"));
    Exit->setShortcut(QKeySequence(Qt::CTRL | Qt::Key_Q));

    QAction* first = Filters->addAction(QStringLiteral("Default"));
    first->setObjectName(QStringLiteral("Filter(0)"));
    first->setData(QString());
    Filter.append(first);
    for (const char* caption : {"Texture", "Sketch", "Sharpen", "Noise", "Blur", "Artistic"}) {
        QAction* placeholder = Filters->addAction(QString::fromLatin1(caption));
        placeholder->setObjectName(QString::fromLatin1(caption));
        placeholder->setEnabled(false);
        FilterPlaceholders.append(placeholder);
    }
}

QMenu* MainMenus::addMenu(QMenuBar& bar, const QString& name, const QString& caption)
{
    QMenu* menu = bar.addMenu(caption);
    menu->setObjectName(name);
    // Hidden at first because the menu is still empty; the filter installed next shows it when the
    // first action arrives.
    menu->menuAction()->setVisible(false);
    menu->installEventFilter(this);
    return menu;
}

QAction* MainMenus::addFilterItem()
{
    auto* item = new QAction(Filters);
    // Named after the count before appending: with only Default in the list, the first added item
    // becomes Filter(1).
    item->setObjectName(QStringLiteral("Filter(%1)").arg(Filter.size()));
    Filters->insertAction(FilterPlaceholders.first(), item);
    Filter.append(item);
    return item;
}

bool MainMenus::eventFilter(QObject* watched, QEvent* event)
{
    if (event->type() == QEvent::ActionAdded || event->type() == QEvent::ActionRemoved) {
        // The cast holds because this filter is installed only on the menus addMenu makes.
        auto* menu = static_cast<QMenu*>(watched);
        const QAction* removed =
            event->type() == QEvent::ActionRemoved ? static_cast<QActionEvent*>(event)->action() : nullptr;
        // The removed action is left out of the count whether or not actions() still lists it, so
        // removing a menu's last action hides the menu.
        bool holdsItems = false;
        for (const QAction* action : menu->actions())
            holdsItems = holdsItems || action != removed;
        menu->menuAction()->setVisible(holdsItems);
    }
    return QObject::eventFilter(watched, event);
}
