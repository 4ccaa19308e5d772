/*
 * Tests start-up of the main window on an offscreen screen: where the splash is centred for a
 * screen size, the order of the splash's status texts, the idle window's colours, tools, bars,
 * pop-ups, option values, filter menu, swatches and read-out, the etched edges drawn on its
 * surfaces, captions that stop short of the controls beside them, hover polls that wait for
 * start-up to end, and start-up with no filters or swatch file. Most tests build a StartedShell,
 * give it filters and swatches, call start(), and check what stands once start() returns. main
 * writes the offscreen platform's screen file before the QApplication exists, so every test sees
 * 922 x 700.
 */
#include "ShellFixture.h"

#include <QFile>
#include <QTemporaryDir>

#include "colours/ColourPanel.h"
#include "colours/SwatchPanel.h"
#include "options/ToolButtons.h"
#include "options/frmControls.h"
#include "options/frmFontStyle.h"
#include "options/frmFonts.h"
#include "options/frmSelector.h"
#include "shell/MainMenus.h"
#include "widgets/SurfaceWidget.h"

#include <QAction>
#include <QFontMetrics>
#include <QLabel>
#include <QMdiArea>
#include <QMenu>
#include <QRegularExpression>
#include <QScrollBar>
#include <QTest>

#include <cstdlib>

// Runs on an offscreen screen of 922 x 700 pixels (set up in main below).
class StartupTest : public QObject {
    Q_OBJECT
private slots:
    void splashPosition_data()
    {
        QTest::addColumn<QSize>("screen");
        QTest::addColumn<QPoint>("expected");
        // (size - 401) / 2 and (size - 301) / 2 round half to even.
        QTest::newRow("922 x 700") << QSize(922, 700) << QPoint(260, 200);
        // Here the halves are 261.5 and 200.5, which go to the even 262 and 200. For 922 x 700
        // they are 260.5 and 199.5, giving 260 and 200; for 1280 x 800 they are 439.5 and 249.5,
        // giving 440 and 250.
        QTest::newRow("924 x 702") << QSize(924, 702) << QPoint(262, 200);
        QTest::newRow("1280 x 800") << QSize(1280, 800) << QPoint(440, 250);
        // Both (300 - 401) / 2 and (200 - 301) / 2 are -50.5, which go to the even -50, so the
        // splash starts beyond the screen's top left corner.
        QTest::newRow("smaller than the splash") << QSize(300, 200) << QPoint(-50, -50);
    }
    void splashPosition()
    {
        QFETCH(QSize, screen);
        QFETCH(QPoint, expected);
        // SplashPosition takes only the screen size, so it is checked without building a splash.
        QCOMPARE(SplashPosition(screen), expected);
    }

    void showsTheStatusTextsInOrderOnACentredSplash()
    {
        StartedShell shell;
        // No filters or swatches are added here, so start-up warns about both. ignoreMessage keeps
        // these warnings out of the log, and the test fails if either one is not given.
        QTest::ignoreMessage(QtWarningMsg, QRegularExpression(QStringLiteral("filters")));
        QTest::ignoreMessage(QtWarningMsg, QRegularExpression(QStringLiteral("swatch")));
        // A splash of its own shows the label text from before start-up writes any status.
        frmSplash probe;
        QCOMPARE(probe.lblStatus().text(), QStringLiteral("Loading..."));

        shell.start();

        const QStringList expected{QStringLiteral("Loading Colors..."), QStringLiteral("Loading Fonts..."),
                                   QStringLiteral("Loading Fontstyles..."), QStringLiteral("Loading Filters..."),
                                   QStringLiteral("preparing GUI..."), QStringLiteral("Loading Swatches")};
        // The order matters: Loading Swatches comes last, after preparing GUI....
        QCOMPARE(shell.statuses, expected);
        // Every position the splash took is the one that splashPosition_data gives for this 922 x
        // 700 screen.
        for (const QPoint& at : shell.splashPositions)
            QCOMPARE(at, QPoint(260, 200));
        // The splash is gone by the time start() returns.
        QVERIFY(shell.splash.isNull());
    }

    void reachesTheIdleMainWindow()
    {
        StartedShell shell;
        // The filters are added out of name order, so the menu check below shows that they are
        // sorted.
        shell.addFilter(QStringLiteral("x.exe"));
        shell.addFilter(QStringLiteral("blur.exe"));
        // The trailing empty line adds no swatch, as the count of 2 further on shows.
        shell.writeSwatches("255 Red\r\n65280 Leaf green\r\n\r\n");
        shell.start();
        frmMain& main = *shell.main;

        QVERIFY(main.isVisible());
        QVERIFY(main.windowState() & Qt::WindowMaximized);
        QCOMPARE(main.windowTitle(), QStringLiteral("Tarnwick"));
        QVERIFY(main.documentArea().subWindowList().isEmpty());
        QCOMPARE(main.activeDocument(), nullptr);

        // Colours: black and white, shown by the boxes.
        QCOMPARE(shell.state.SelColor[0], RGB(0, 0, 0));
        QCOMPARE(shell.state.SelColor[1], RGB(255, 255, 255));
        QCOMPARE(main.colours().SelColor(0).BackColor(), RGB(0, 0, 0));
        QCOMPARE(main.colours().SelColor(1).BackColor(), RGB(255, 255, 255));

        // Tool 0 and the first style of each group.
        QCOMPARE(shell.state.CurrentTool, 0);
        QCOMPARE(shell.state.ShapeStyle, 0);
        QCOMPARE(shell.state.PenStyle, 0);
        QCOMPARE(shell.state.LightMode, 0);

        // Fourteen bars in the top bar at (5, 3); only the cursor tool's shows.
        frmControls& controls = main.controls();
        // These are the widths of the bars by bar number; every bar is 29 pixels high.
        const int widths[frmControls::BarCount] = {329, 249, 121, 329, 109, 329, 257, 329, 225, 297, 297, 361, 545, 329};
        for (int i = 0; i < frmControls::BarCount; ++i) {
            SurfaceWidget& bar = controls.DrawToolbar(i);
            QCOMPARE(bar.parentWidget(), &main.TopBar());
            QCOMPARE(bar.pos(), QPoint(5, 3));
            QCOMPARE(bar.size(), QSize(widths[i], 29));
            // Only bar 0 shows, because CurrentTool starts at 0.
            QCOMPARE(bar.isVisible(), i == 0);
        }

        // Pop-ups hidden, in the pop-up layer above the document area.
        for (QWidget* popup : {static_cast<QWidget*>(&main.selector()), static_cast<QWidget*>(&main.fonts()),
                               static_cast<QWidget*>(&main.fontStyle())}) {
            QVERIFY(popup->isHidden());
            // Each pop-up is a child of popupHost, not of the document area.
            QCOMPARE(popup->parentWidget(), &main.popupHost());
        }

        // Option values, font and style boxes.
        QCOMPARE(controls.lblSelector(0).text(), QStringLiteral("50 % "));
        QCOMPARE(controls.lblSelector(2).text(), QStringLiteral("10 pixel "));
        QCOMPARE(controls.lblSelector(4).text(), QStringLiteral("1 pixel "));
        QCOMPARE(shell.state.SelectorSettings[7].Value, 10.0);
        QCOMPARE(shell.state.SelectorSettings[1].Min, 0);
        QCOMPARE(shell.state.SelectorSettings[8].Max, 100);
        QCOMPARE(controls.LblFont().text(), QStringLiteral(" Alpha Sans"));
        QCOMPARE(controls.lblFontStyle().text(), QStringLiteral(" Normal"));

        // Filters in name order before the placeholders, swatches in the palette.
        QMenu* filters = main.menus().Filters;
        QStringList captions;
        for (QAction* item : filters->actions())
            captions << item->text();
        // The two filters come first, sorted by name and shown capitalised without .exe. The fixed
        // placeholders follow, and one of them is also called Blur.
        QCOMPARE(captions, (QStringList{QStringLiteral("Blur"), QStringLiteral("X"), QStringLiteral("Texture"),
                                        QStringLiteral("Sketch"), QStringLiteral("Sharpen"), QStringLiteral("Noise"),
                                        QStringLiteral("Blur"), QStringLiteral("Artistic")}));
        // The action's data holds the program's file name, which tells apart two items with the
        // same caption.
        QCOMPARE(main.menus().Filter.at(0)->data().toString(), QStringLiteral("blur.exe"));
        QCOMPARE(main.swatches().SwatchCount(), 2);
        QCOMPARE(main.swatches().entry(1).name, QStringLiteral("Leaf green"));

        // The read-out at the top bar's right end.
        QCOMPARE(main.CoordsInfo().x(), main.TopBar().width() - 205);
        QCOMPARE(main.lblCoords().text(), QStringLiteral("0, 0"));
        QCOMPARE(main.lblArea().text(), QStringLiteral("0 x 0"));
    }

    void drawsTheHandDrawnEdges()
    {
        StartedShell shell;
        shell.addFilter(QStringLiteral("x.exe"));
        shell.writeSwatches("\r\n");
        shell.start();
        frmMain& main = *shell.main;
        // The colours are resolved through the system colour scheme, so the checks follow whatever
        // colours the platform gives.
        const ColorValue shadow = resolveSystemColor(SystemColor::ButtonShadow);
        const ColorValue highlight = resolveSystemColor(SystemColor::Highlight3D);

        // Etched top edge of the top bar over its whole width, etched left edge of the read-out.
        const Surface& top = main.TopBar().surface();
        QCOMPARE(top.width(), main.TopBar().width());
        // The left end, the middle and the right end each show a shadow row over a highlight row,
        // which is what makes the edge look etched.
        for (int x : {0, top.width() / 2, top.width() - 1}) {
            QCOMPARE(top.GetPixel(x, 0), shadow);
            QCOMPARE(top.GetPixel(x, 1), highlight);
        }
        QCOMPARE(main.CoordsInfo().surface().GetPixel(0, 14), shadow);
        QCOMPARE(main.CoordsInfo().surface().GetPixel(1, 14), highlight);

        // Etched right edge of every tool icon.
        const Surface& icon = main.controls().ToolIcon(12).surface();
        QCOMPARE(icon.GetPixel(icon.width() - 2, 10), shadow);
        QCOMPARE(icon.GetPixel(icon.width() - 1, 10), highlight);

        // The cursor tool's button pressed, the drop-downs up.
        const Surface& cursor = main.tools().Cmd(0).surface();
        QCOMPARE(cursor.GetPixel(0, 5), shadow);
        QCOMPARE(cursor.GetPixel(cursor.width() - 1, 5), highlight);
        QCOMPARE(cursor.GetPixel(1, 1), resolveSystemColor(SystemColor::ScrollBar));
        const Surface& dropDown = main.controls().CmdDropDown(8).surface();
        QCOMPARE(dropDown.GetPixel(0, 5), highlight);
        QCOMPARE(dropDown.GetPixel(16, 5), shadow);

        // The slider's frame: outline in the window-frame colour, highlight over it top left.
        const Surface& slider = main.selector().surface();
        QCOMPARE(slider.GetPixel(5, 0), highlight);
        QCOMPARE(slider.GetPixel(5, slider.height() - 1), resolveSystemColor(SystemColor::WindowFrame));
        QCOMPARE(slider.GetPixel(5, slider.height() - 2), shadow);

        // The gradient strip from black to white: one step in at the left, white at the right.
        const Surface& strip = main.colours().Gradient().surface();
        QCOMPARE(strip.width(), 57);
        QCOMPARE(strip.GetPixel(0, 5), RGB(4, 4, 4));
        QCOMPARE(strip.GetPixel(56, 5), RGB(255, 255, 255));
    }

    void captionsEndBeforeTheControlBesideThem()
    {
        StartedShell shell;
        shell.addFilter(QStringLiteral("x.exe"));
        shell.writeSwatches("\r\n");
        shell.start();
        // The caption checks below assume the interface font is at most 13 pixels high.
        QVERIFY(QFontMetrics(interfaceFont()).height() <= 13);
        frmControls& controls = shell.main->controls();
        int captions = 0;
        for (int i = 0; i < frmControls::BarCount; ++i) {
            const QWidget& bar = controls.DrawToolbar(i);
            const QList<QWidget*> children = bar.findChildren<QWidget*>(QString(), Qt::FindDirectChildrenOnly);
            for (const QLabel* caption : bar.findChildren<QLabel*>(QString(), Qt::FindDirectChildrenOnly)) {
                // Framed labels show values, not captions, so they are skipped; only frameless
                // labels are counted.
                if (caption->frameShape() != QFrame::NoFrame)
                    continue;
                ++captions;
                // Each sibling that starts to the right of a caption, not just the nearest one,
                // must start at or after the caption's text end.
                const int end = caption->x() + QFontMetrics(caption->font()).horizontalAdvance(caption->text());
                for (const QWidget* other : children) {
                    if (other->x() > caption->x())
                        QVERIFY2(end <= other->x(), qPrintable(caption->text()));
                }
            }
        }
        // An exact count, so a caption that disappears also fails the test.
        QCOMPARE(captions, 20);
    }

    // The hover polls start once the interface stands: during start-up a pointer over a
    // button gives it no raised look.
    void hoverPollsWaitForTheEndOfStartUp()
    {
        StartedShell shell;
        shell.addFilter(QStringLiteral("x.exe"));
        shell.writeSwatches("\r\n");
        SurfaceWidget& toolButton = shell.main->tools().Cmd(8);
        SurfaceWidget& styleButton = shell.main->controls().Cmd4(1);
        const ColorValue raised = resolveSystemColor(SystemColor::Highlight3D);
        QList<ColorValue> looks;
        // Longer than a tick of either poll, once before and once after the bars move in.
        shell.onStatus = [&](const QString& status) {
            SurfaceWidget* button = status == QLatin1String("Loading Colors...")  ? &toolButton
                                    : status == QLatin1String("Loading Swatches") ? &styleButton
                                                                                  : nullptr;
            if (!button)
                return;
            shell.fake.pointer.position = button->mapToGlobal(QPoint(3, 3));
            // qWait runs the event loop, so any hover poll already running gets the chance to
            // fire.
            QTest::qWait(150);
            // The top-left pixel turns to the highlight colour when a button is raised.
            looks << button->surface().GetPixel(0, 0);
        };
        shell.start();

        QCOMPARE(looks.size(), 2);
        QVERIFY(!looks.contains(raised));
        shell.fake.pointer.position = toolButton.mapToGlobal(QPoint(3, 3));
        // QTRY_COMPARE keeps running events until the poll raises the button, or fails when its
        // timeout runs out.
        QTRY_COMPARE(toolButton.surface().GetPixel(0, 0), raised);
        shell.fake.pointer.position = styleButton.mapToGlobal(QPoint(3, 3));
        QTRY_COMPARE(styleButton.surface().GetPixel(0, 0), raised);
    }

    void startsWithoutFiltersOrSwatches()
    {
        StartedShell shell;
        // The patterns are anchored with ^, so each warning must begin with this text.
        QTest::ignoreMessage(QtWarningMsg, QRegularExpression(QStringLiteral("^Tarnwick: no readable filters folder")));
        QTest::ignoreMessage(QtWarningMsg, QRegularExpression(QStringLiteral("^Tarnwick: cannot read the swatch file")));
        shell.start();

        QVERIFY(shell.main->isVisible());
        QCOMPARE(shell.statuses.size(), 6);
        const QList<QAction*>& items = shell.main->menus().Filter;
        // With no filters the list holds a single Default item, and its data is empty.
        QCOMPARE(items.size(), 1);
        QCOMPARE(items.first()->text(), QStringLiteral("Default"));
        QCOMPARE(items.first()->data().toString(), QString());
        QCOMPARE(shell.main->swatches().SwatchCount(), 0);
        // With no swatches the swatch scroll bar is disabled.
        QVERIFY(!shell.main->swatches().ScrollSwatch().isEnabled());
    }
};

int main(int argc, char* argv[])
{
    // The temporary directory lives for the whole of main, so the screen file is still there when
    // QApplication reads it.
    QTemporaryDir dir;
    const QString config = dir.filePath(QStringLiteral("screen.json"));
    QFile file(config);
    if (!file.open(QIODevice::WriteOnly))
        return EXIT_FAILURE;
    file.write(R"({"screens": [{"name": "test", "x": 0, "y": 0, "width": 922, "height": 700,
                   "logicalDpi": 96, "logicalBaseDpi": 96, "dpr": 1}]})");
    file.close();
    // This must be set before QApplication is built, because the platform plugin is loaded during
    // its construction. The offscreen plugin's configfile option takes its screens from the JSON
    // written above.
    qputenv("QT_QPA_PLATFORM", "offscreen:configfile=" + config.toLocal8Bit());
    QApplication app(argc, argv);
    StartupTest test;
    // Runs the test slots with the command-line arguments, the way QTEST_MAIN does, after the
    // custom screen has been set up.
    return QTest::qExec(&test, argc, argv);
}

#include "tst_startup.moc"
