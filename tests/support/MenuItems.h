#pragma once

// What a menu shows, item by item, so a test can compare it with a list, and its items by name.

#include <QAction>
#include <QMenu>
#include <QStringList>

// Caption and shortcut of each item, "-" for a separator.
inline QStringList itemsOf(const QMenu& menu)
{
    QStringList items;
    for (const QAction* action : menu.actions())
        items << (action->isSeparator() ? QStringLiteral("-")
                                        : action->text() + QLatin1Char('|') + action->shortcut().toString());
    return items;
}

// Object name, caption and shortcut of each item, "-" for a separator.
inline QStringList namedItemsOf(const QMenu& menu)
{
    QStringList items;
    for (const QAction* action : menu.actions())
        items << (action->isSeparator() ? QStringLiteral("-") : action->objectName() + QLatin1Char('|') + action->text()
                                                                    + QLatin1Char('|') + action->shortcut().toString());
    return items;
}

// The item of that object name; a menu without it stops the test program with a message.
inline QAction* menuItem(const QMenu& menu, const char* name)
{
    for (QAction* action : menu.actions())
        if (action->objectName() == QLatin1String(name))
            return action;
    qFatal("no menu item %s", name);
}
