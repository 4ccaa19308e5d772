// Window > Cascade on a desktop with a window manager, the main window maximised as the
// program shows it: every document window ends inside the document area with its title bar
// and buttons in sight, and a picture larger than its window is reached with the window's
// scroll bars.

#include "../shell/ShellFixture.h"
#include "MenuItems.h"

#include "document/frmPaint.h"
#include "raster/Surface.h"
#include "shell/FileCommands.h"
#include "shell/MainMenus.h"

#include <QAction>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QMenu>
#include <QScrollBar>
#include <QTest>

namespace {

QString describe(const QRect& r)
{
    return QStringLiteral("%1,%2 %3x%4").arg(r.x()).arg(r.y()).arg(r.width()).arg(r.height());
}

} // namespace

class WindowArrangementTest : public QObject {
    Q_OBJECT
private slots:
    void cascadeKeepsEveryWindowInsideTheArea_data()
    {
        QTest::addColumn<QList<QSize>>("pictures"); // opened in this order
        QTest::newRow("one large picture") << QList<QSize>{{1600, 1200}};
        QTest::newRow("a large picture behind two small ones") << QList<QSize>{{1600, 1200}, {120, 80}, {300, 200}};
        QTest::newRow("a large picture in front of two small ones") << QList<QSize>{{120, 80}, {300, 200}, {1600, 1200}};
        QTest::newRow("a picture as wide as the area, then twenty small ones")
            << QList<QSize>{{1200, 100}} + QList<QSize>(20, QSize(200, 150));
    }
    void cascadeKeepsEveryWindowInsideTheArea()
    {
        QFETCH(QList<QSize>, pictures);
        ReadyShell shell;
        frmMain& main = shell.window();
        main.showMaximized();
        QVERIFY(QTest::qWaitForWindowActive(&main));
        for (const QSize& size : pictures)
            main.files().createDocument(QStringLiteral("Picture"), Surface(size.width(), size.height(), 0xFFFFFF),
                                        QString());
        QMdiArea& area = main.documentArea();
        QMdiSubWindow* active = area.currentSubWindow();

        menuItem(*main.menus().Window, "Cascade")->trigger();
        QCoreApplication::processEvents();

        const QRect room = area.viewport()->rect();
        for (QMdiSubWindow* window : area.subWindowList(QMdiArea::StackingOrder)) {
            QVERIFY2(room.contains(window->geometry()),
                     qPrintable(QStringLiteral("window at %1, area %2").arg(describe(window->geometry()), describe(room))));
            QVERIFY(window->width() >= window->minimumSizeHint().width());
            auto* paint = qobject_cast<frmPaint*>(window->widget());
            const QSize picture = paint->document().Buffer.size();
            const QSize inside = paint->Back->size();
            // Whatever part of the picture the window cannot show, its scroll bars reach.
            for (const auto& [bar, hidden] : {std::pair{paint->HScroll1, picture.width() + 2 - inside.width()},
                                              std::pair{paint->VScroll1, picture.height() + 2 - inside.height()}})
                if (hidden > 0) {
                    QVERIFY(bar->isVisible());
                    QCOMPARE(bar->maximum() - bar->minimum(), hidden);
                }
        }
        QCOMPARE(area.currentSubWindow(), active);
    }
};

QTEST_MAIN(WindowArrangementTest)
#include "tst_windowarrangement.moc"
