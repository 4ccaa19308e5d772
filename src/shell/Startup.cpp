/*
 * Runs the program from launch to the idle main window. Main builds the platform, the state and
 * the main window, then hands a self-deleting splash to RunStartup. RunStartup centres and shows
 * the splash, sizes the main window to the screen and calls LoadMainWindow. LoadMainWindow runs
 * InitInterface, which loads the option forms and filters and draws the hand-made edges, then
 * loads the swatches and selects the first tool and styles. The splash's status line is updated
 * before each step.
 */
#include "shell/Startup.h"

#include "colours/ColourPanel.h"
#include "colours/SwatchPanel.h"
#include "document/AppState.h"
#include "options/ButtonLooks.h"
#include "options/OptionSettings.h"
#include "options/ToolSelection.h"
#include "options/frmControls.h"
#include "options/frmFontStyle.h"
#include "options/frmFonts.h"
#include "options/frmSelector.h"
#include "platform/QtPlatform.h"
#include "raster/DrawingThreads.h"
#include "raster/Rounding.h"
#include "shell/Filters.h"
#include "shell/frmMain.h"
#include "shell/frmSplash.h"
#include "widgets/EtchedLines.h"
#include "widgets/InterfaceFont.h"
#include "widgets/SurfaceWidget.h"

#include <QApplication>
#include <QIcon>
#include <QScreen>

namespace {
// A frame line around the window with raised edges inside it.
void drawFramedEdge(SurfaceWidget& widget)
{
    Surface& s = widget.surface();
    const auto w = static_cast<float>(s.width());
    const auto h = static_cast<float>(s.height());
    s.Box(0, 0, w - 1, h - 1, SystemColor::WindowFrame);
    s.Line(0, 0, w - 1, 0, SystemColor::Highlight3D);
    s.Line(0, 0, 0, h - 1, SystemColor::Highlight3D);
    // The shadow lines sit one pixel inside the right and bottom frame: on a 100 x 50 surface they
    // are row 48 from x 2 and column 98 from y 2.
    s.Line(2, h - 2, w - 1, h - 2, SystemColor::ButtonShadow);
    s.Line(w - 2, 2, w - 2, h - 2, SystemColor::ButtonShadow);
}

void InitInterface(frmMain& main, frmSplash& splash)
{
    AppState& state = main.state();
    frmControls& controls = main.controls();

    splash.setStatus(QStringLiteral("Loading Colors..."));
    main.selector().Load();
    splash.setStatus(QStringLiteral("Loading Fonts..."));
    main.fonts().Load(controls);
    splash.setStatus(QStringLiteral("Loading Fontstyles..."));
    main.fontStyle().Load(controls);

    splash.setStatus(QStringLiteral("Loading Filters..."));
    LoadFilters(*main.platform().programFolder, main.menus());
    // The three forms are hidden only after they and the filters have loaded.
    main.selector().hide();
    main.fonts().hide();
    main.fontStyle().hide();
    InitSliderDefaults(state, controls);

    splash.setStatus(QStringLiteral("preparing GUI..."));
    DrawUpLook(controls.CmdFont());
    DrawUpLook(controls.CmdFontStyle());
    for (int i = 0; i < controls.CmdButtonCount(); ++i)
        DrawUpLook(controls.CmdButton(i));

    drawFramedEdge(main.selector());
    drawFramedEdge(main.selector().ScrollBlock());

    // Black and white are set before the colour panel shows the selected colours and draws its
    // gradient.
    state.SelColor[0] = RGB(0, 0, 0);
    state.SelColor[1] = RGB(255, 255, 255);
    main.colours().ShowSelColors();
    main.colours().DrawGradientScale();

    for (int i = 0; i < frmControls::DropDownCount; ++i)
        controls.DrawButton(i, false);

    DrawEtchedTop(main.colours().ColorsBg());
    DrawEtchedTop(main.TopBar());
    DrawEtchedUpright(main.CoordsInfo(), 0);

    for (int i = 0; i < ToolCount; ++i) {
        SurfaceWidget& bar = controls.DrawToolbar(i);
        // Each tool's options bar is moved into the top bar at the same spot and left hidden.
        bar.setParent(&main.TopBar());
        bar.move(5, 3);
        bar.hide();
        SurfaceWidget& icon = controls.ToolIcon(i);
        DrawEtchedUpright(icon, static_cast<float>(icon.ScaleWidth() - 2));
    }

    for (int i = 0; i < frmMain::SplitHCount; ++i)
        DrawEtchedTop(main.SplitH(i));
}

// The main window's load handler.
void LoadMainWindow(frmMain& main, frmSplash& splash)
{
    main.LeftBar().setBackColor(SystemColor::ButtonFace);
    main.RightBar().setBackColor(SystemColor::ButtonFace);
    main.colours().SetColorBars();
    InitInterface(main, splash);

    // Lets the splash repaint before the swatches load, so their status line shows.
    QCoreApplication::processEvents();
    splash.setStatus(QStringLiteral("Loading Swatches"));
    main.swatches().LoadSwatches(*main.platform().programFolder, QStringLiteral("Default.swt"));

    ToolSelection& selection = main.selection();
    selection.SelectTool(0);
    selection.SelectShapeStyle(0);
    selection.SelectPenStyle(0);
    selection.SelectLightMode(0);

    // The splash deletes itself on closing, so it must not be used after this.
    splash.close();
}
}

bool InitControlClasses()
{
    return true;
}

QPoint SplashPosition(QSize screen)
{
    // Example: a 401-wide splash on a 1366-wide screen gives 482.5, which rounds to 482.
    return QPoint(toInt32((screen.width() - frmSplash::Width) / 2.0),
                  toInt32((screen.height() - frmSplash::Height) / 2.0));
}

void RunStartup(frmSplash& splash, frmMain& mainWindow)
{
    // Its result is not checked because it is always true.
    InitControlClasses();
    splash.setAttribute(Qt::WA_DeleteOnClose);
    const QScreen* screen = QGuiApplication::primaryScreen();
    // Offset by the screen's top-left corner so the splash lands on the primary screen even when
    // that screen is not at the origin.
    splash.move(screen->geometry().topLeft() + SplashPosition(screen->geometry().size()));
    splash.show();
    splash.activateWindow();
    QCoreApplication::processEvents();

    // The frame takes the screen's size before its interface is built, so that the
    // hand-drawn edges span the maximised window.
    mainWindow.setDesignSize(screen->availableGeometry().size());
    LoadMainWindow(mainWindow, splash);
    mainWindow.showMaximized();
    mainWindow.activateWindow();
    mainWindow.startHoverTimers();
}

int Main()
{
    const bool allDrawingThreads = keepDrawingThreads();
    // The program ends only through programEnded, not when its last window closes.
    QApplication::setQuitOnLastWindowClosed(false);
    QApplication::setFont(interfaceFont());
    QApplication::setWindowIcon(QIcon(QStringLiteral(":/tools/icon-1.png")));
    QtPlatform qtPlatform;
    AppState state;
    // Declared after the platform and state it is built on, so it is destroyed before them.
    frmMain mainWindow(state, qtPlatform.platform());
    QObject::connect(&mainWindow, &frmMain::programEnded, qApp, [] { QCoreApplication::exit(0); });
    RunStartup(*new frmSplash, mainWindow);
    const int code = QApplication::exec();
    // When not every drawing thread is to be kept, the exit code is passed to
    // endWithoutWaitingForDrawingThreads.
    if (!allDrawingThreads)
        endWithoutWaitingForDrawingThreads(code);
    return code;
}
