#pragma once

#include <QList>
#include <QObject>

class QAction;
class QMenu;
class QMenuBar;

// The main window's menu bar: its six menus in their order and the named items the
// frame owns. Commands add their items to these menus; a menu shows in the bar only
// while it holds an item.
class MainMenus : public QObject {
    Q_OBJECT
public:
    explicit MainMenus(QMenuBar& bar);

    QMenu* File = nullptr;
    QMenu* Edit = nullptr;
    QMenu* Image = nullptr;
    QMenu* Filters = nullptr;
    QMenu* Window = nullptr;
    QMenu* Help = nullptr;

    QAction* Exit = nullptr; // "E&xit", Ctrl+Q

    // Filter(0..n) at the top of the Filters menu, then the disabled placeholders.
    QList<QAction*> Filter;
    QList<QAction*> FilterPlaceholders;

    // Adds Filter(n + 1) after the last filter item.
    QAction* addFilterItem();

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    QMenu* addMenu(QMenuBar& bar, const QString& name, const QString& caption);
};
