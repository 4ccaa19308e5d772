/*
 * Builds the main window and keeps its frame laid out. The constructor makes the menus, a client
 * widget holding the document area, the bars, the pointer read-out and the progress strip. It then
 * creates the colour, tool and font panels and the command objects, each finding the active
 * document through a lambda that asks the document area at call time. An event filter lays the
 * frame out again whenever the client is resized or the progress strip is shown or hidden, and it
 * raises the pop-ups as they appear. A counter of nested long operations keeps an input block
 * alive, and closing is refused while anything is blocking.
 */
#include "shell/frmMain.h"

#include "colours/ColourPanel.h"
#include "colours/SwatchPanel.h"
#include "colours/frmColor.h"
#include "document/AppState.h"
#include "options/ToolButtons.h"
#include "options/ToolSelection.h"
#include "options/frmControls.h"
#include "options/frmFontStyle.h"
#include "options/frmFonts.h"
#include "options/frmSelector.h"
#include "platform/Pointer.h"
#include "shell/ActiveDocument.h"
#include "shell/ClipboardCommands.h"
#include "shell/DocumentMenus.h"
#include "shell/EditCommands.h"
#include "shell/FileCommands.h"
#include "shell/FilterCommand.h"
#include "shell/FilterProgress.h"
#include "shell/GreyscaleCommands.h"
#include "shell/ImageCommands.h"
#include "shell/ImageSizeCommand.h"
#include "shell/InformationWindows.h"
#include "shell/MenuStates.h"
#include "shell/WindowMenu.h"
#include "shell/MainToolFeedback.h"
#include "shell/FrameLayout.h"
#include "shell/MainMenus.h"
#include "shell/SelectionCommands.h"
#include "shell/UserInputBlock.h"
#include "widgets/EtchedLines.h"
#include "widgets/SurfaceWidget.h"

#include <QAction>
#include <QApplication>
#include <QCloseEvent>
#include <QFocusEvent>
#include <QLabel>
#include <QLayout>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QMenuBar>
#include <QPixmap>
#include <QPointer>
#include <QTimer>

namespace {
// A named label at a fixed place; the parent owns it. Callers keep the pointer only where they
// change the text later.
QLabel* transparentLabel(QWidget* parent, const QString& name, const QString& text, const QRect& geometry)
{
    auto* label = new QLabel(text, parent);
    label->setObjectName(name);
    label->setGeometry(geometry);
    return label;
}
}

frmMain::frmMain(AppState& state, const Platform& platform) : state_(state), platform_(platform)
{
    setObjectName(QStringLiteral("frmMain"));
    setWindowTitle(QStringLiteral("Tarnwick"));

    // Exit goes through close(), so closeEvent's checks apply to it as they do to the close box.
    menus_ = new MainMenus(*menuBar());
    connect(menus_->Exit, &QAction::triggered, this, &QWidget::close);

    client_ = new QWidget(this);
    client_->setObjectName(QStringLiteral("client"));
    setCentralWidget(client_);

    documentArea_ = new QMdiArea(client_);
    documentArea_->setObjectName(QStringLiteral("MDIClient"));
    documentArea_->setBackground(toQColor(SystemColor::AppWorkspace));
    // A closed document hands over to the one the user had active before it.
    documentArea_->setActivationOrder(QMdiArea::ActivationHistoryOrder);

    // Order matters: the coordinate read-out is built on the top bar, and the panels and selection
    // below need the bars and the read-out labels to exist already.
    buildBars();
    buildCoordsInfo();
    buildProcessBg();

    tools_ = std::make_unique<ToolButtons>(leftBar_);
    colours_ = std::make_unique<ColourPanel>(state_, leftBar_, rightBar_);
    // The lambda asks the document area each time it runs, so the panel follows every change of
    // the active document without being told.
    colours_->setActiveDocument([this] { return ActiveDocument(*documentArea_); });
    swatches_ = std::make_unique<SwatchPanel>(state_, *colours_, platform_, rightBar_);
    // The colour picker is made only on the first colour-box click and then reused; Open gets the
    // index of the box that was clicked.
    connect(colours_.get(), &ColourPanel::colorBoxClicked, this, [this](int Index) {
        if (!colorPicker_)
            colorPicker_ = new frmColor(state_, *colours_, this);
        colorPicker_->Open(Index);
    });

    // The pop-ups lie above everything else in the client area.
    selector_ = new frmSelector(client_, state_);
    // Like the selector, the font pop-ups are children of the client widget, the layer that
    // eventFilter raises them in.
    fonts_ = new frmFonts(client_, *platform_.fonts);
    fontStyle_ = new frmFontStyle(client_);
    controls_ = new frmControls(state_, *platform_.pointer, *selector_, *fonts_, *fontStyle_, *leftBar_, this);
    selection_ = std::make_unique<ToolSelection>(state_, *tools_, *controls_, *topBar_, *coordsInfo_);
    selection_->setActiveDocument([this] { return ActiveDocument(*documentArea_); });
    selection_->setDocuments([this] { return AllDocuments(*documentArea_); });
    selector_->setActiveDocument([this] { return ActiveDocument(*documentArea_); });
    fonts_->setActiveDocument([this] { return ActiveDocument(*documentArea_); });
    fontStyle_->setActiveDocument([this] { return ActiveDocument(*documentArea_); });
    controls_->setActiveDocument([this] { return ActiveDocument(*documentArea_); });

    // The interval is set here, but the timer does not run until startHoverTimers() is called.
    CmdTimer_ = new QTimer(this);
    CmdTimer_->setInterval(50);
    connect(CmdTimer_, &QTimer::timeout, this, &frmMain::CmdTimer_Timer);

    files_ = std::make_unique<FileCommands>(*documentArea_, state_, platform_);
    toolFeedback_ = std::make_unique<MainToolFeedback>(*lblCoords_, *lblArea_, *controls_, *colours_,
                                                       platform_.prompts);
    // Documents opened through FileCommands can switch the tool through the selection and report
    // pointer and area values through the tool feedback.
    files_->setDocumentHooks({[this](int tool) { selection_->SelectTool(tool); }, toolFeedback_.get()});
    edit_ = std::make_unique<EditCommands>(*documentArea_, *platform_.prompts);
    addDocumentMenuItems(*menus_, *files_, *edit_);
    clipboard_ = std::make_unique<ClipboardCommands>(*documentArea_, state_, platform_, *files_,
                                                     controls_->ClipBoardTemp, *leftBar_);
    selectionCommands_ = std::make_unique<SelectionCommands>(*documentArea_, state_, *platform_.prompts);
    addClipboardMenuItems(*menus_, *clipboard_, *selectionCommands_);
    image_ = std::make_unique<ImageCommands>(*documentArea_, *platform_.prompts);
    addImageMenuItems(*menus_, *image_);
    greyscale_ = std::make_unique<GreyscaleCommands>(*this);
    imageSize_ = std::make_unique<ImageSizeCommand>(*documentArea_, *platform_.prompts);
    addGreyscaleMenuItems(*menus_, *greyscale_, *imageSize_);
    connectFilterItems(*this);
    addWindowMenuItems(*this);
    addInformationMenuItems(*this);
    // Created after every menu has been filled; the header declares it last so that it is
    // destroyed first.
    menuStates_ = std::make_unique<MenuStates>(*this);

    // The client is watched for resizes, the progress background for show and hide, and the three
    // pop-ups for being shown; eventFilter tells these cases apart.
    client_->installEventFilter(this);
    processBg_->installEventFilter(this);
    for (QWidget* popup : {static_cast<QWidget*>(selector_), static_cast<QWidget*>(fonts_),
                           static_cast<QWidget*>(fontStyle_)})
        popup->installEventFilter(this);
}

// The unique_ptr members are destroyed in reverse order of declaration, and that happens before
// the QObject base deletes the child widgets. So the panels and commands go while the widgets they
// refer to still exist.
frmMain::~frmMain() = default;

void frmMain::buildBars()
{
    // 800 wide is only a starting size; layoutFrame() sets the real geometry of the bars.
    topBar_ = new SurfaceWidget(client_, QStringLiteral("TopBar"), QRect(0, 0, 800, TopBarHeight), 0xFFFFFF);
    topBar_->setPicture(QImage(QStringLiteral(":/artwork/bar.png")));
    leftBar_ = new SurfaceWidget(client_, QStringLiteral("LeftBar"), QRect(0, TopBarHeight, LeftBarWidth, 400),
                                 SystemColor::ButtonFace);
    rightBar_ = new SurfaceWidget(client_, QStringLiteral("RightBar"), QRect(0, TopBarHeight, RightBarWidth, 400),
                                  SystemColor::ButtonFace);

    // The position in this list fixes which separator SplitH(i) returns: indices 0 to 2 lie in the
    // left bar and 3 to 5 in the right bar, each one 2 pixels high.
    const std::array<std::pair<SurfaceWidget*, QRect>, SplitHCount> places{{
        {leftBar_, QRect(0, 0, LeftBarWidth, 2)},
        {leftBar_, QRect(4, 30, 57, 2)},
        {leftBar_, QRect(4, 122, 57, 2)},
        {rightBar_, QRect(0, 0, RightBarWidth, 2)},
        {rightBar_, QRect(4, 123, 139, 2)},
        {rightBar_, QRect(4, 264, 139, 2)},
    }};
    for (int i = 0; i < SplitHCount; ++i)
        splitH_[i] = new SurfaceWidget(places[i].first, QStringLiteral("SplitH(%1)").arg(i), places[i].second,
                                       SystemColor::ButtonFace);
}

void frmMain::buildCoordsInfo()
{
    // Placed at x 564 on the top bar for now; selection_->PlaceCoordsInfo() in Form_Resize moves
    // it when the window is resized.
    coordsInfo_ = new SurfaceWidget(topBar_, QStringLiteral("CoordsInfo"), QRect(564, 2, 205, 29), 0xFFFFFF);
    coordsInfo_->setPicture(QImage(QStringLiteral(":/artwork/bar.png")));
    auto* pointerIcon = new QLabel(coordsInfo_);
    pointerIcon->setGeometry(16, 8, 15, 15);
    pointerIcon->setPixmap(QPixmap(QStringLiteral(":/icons/readout-pointer.png")));
    auto* areaIcon = new QLabel(coordsInfo_);
    areaIcon->setGeometry(116, 8, 15, 15);
    areaIcon->setPixmap(QPixmap(QStringLiteral(":/icons/readout-area.png")));
    lblCoords_ = transparentLabel(coordsInfo_, QStringLiteral("lblCoords"), QStringLiteral("0, 0"), QRect(32, 8, 73, 13));
    lblArea_ = transparentLabel(coordsInfo_, QStringLiteral("lblArea"), QStringLiteral("0 x 0"), QRect(136, 8, 73, 13));
}

void frmMain::buildProcessBg()
{
    // Hidden at first. Showing or hiding it later triggers layoutFrame() through the event filter,
    // which makes room for it or takes the room back.
    processBg_ = new QWidget(client_);
    processBg_->setObjectName(QStringLiteral("ProcessBg"));
    processBg_->setAutoFillBackground(true);
    QPalette palette = processBg_->palette();
    palette.setColor(QPalette::Window, toQColor(SystemColor::ButtonFace));
    processBg_->setPalette(palette);
    processBg_->hide();
    transparentLabel(processBg_, QStringLiteral("lblProcessing"), QStringLiteral("Processing:"), QRect(4, 4, 57, 13));

    process_ = new SurfaceWidget(processBg_, QStringLiteral("Process"), QRect(64, 4, 661, 17), SystemColor::ButtonFace,
                                 SurfaceBorder::Sunken);
    // The inside of the sunken edge clips the bar.
    processInside_ = new QWidget(process_);
    const int b = process_->borderWidth();
    // The inner widget covers exactly the area inside the sunken border, so whatever it holds
    // cannot paint over the border.
    processInside_->setGeometry(b, b, process_->ScaleWidth(), process_->ScaleHeight());
    // The bar starts with width 0, meaning nothing done. At y -4 and 21 high it is taller than the
    // inner area, so the inner widget clips it top and bottom.
    processBar_ = new SurfaceWidget(processInside_, QStringLiteral("ProcessBar"), QRect(0, -4, 0, 21),
                                    SystemColor::ActiveTitle);
    processBar_->hide();
}

// The window passes the keyboard on to the active document, where it last was in it: a
// dialog that gives the main window the focus as it closes leaves the keys with the image.
void frmMain::focusInEvent(QFocusEvent* event)
{
    QMainWindow::focusInEvent(event);
    QMdiSubWindow* window = activeDocument();
    QWidget* document = window ? window->widget() : nullptr;
    if (!document)
        return;
    // focusWidget() stays set to the last focused child even while the document does not have the
    // focus. A hidden child cannot take the focus, so in that case the document itself gets it,
    // with the original reason passed on.
    QWidget* last = document->focusWidget();
    (last && last->isVisible() ? last : document)->setFocus(event->reason());
}

QMdiSubWindow* frmMain::activeDocument() const
{
    // Null when no document is open.
    return documentArea_->currentSubWindow();
}

void frmMain::layoutFrame()
{
    // isHidden() looks only at the strip's own flag. isVisible() would be false for as long as the
    // main window is hidden, which would break the layout that setDesignSize does before the
    // window is shown.
    const FrameGeometry g = ComputeFrameGeometry(client_->size(), !processBg_->isHidden());
    topBar_->setGeometry(g.TopBar);
    leftBar_->setGeometry(g.LeftBar);
    rightBar_->setGeometry(g.RightBar);
    processBg_->setGeometry(g.ProcessBg);
    documentArea_->setGeometry(g.documentArea);
    // Runs after the bars have been placed, because it reads the new width of the progress
    // background.
    Form_Resize();
}

void frmMain::setDesignSize(QSize size)
{
    // invalidate() and activate() make QMainWindow size its central widget now rather than at a
    // later event, so client_ already has its final size when layoutFrame() reads it.
    resize(size);
    layout()->invalidate();
    layout()->activate();
    layoutFrame();
}

void frmMain::Form_Resize()
{
    selection_->PlaceCoordsInfo();
    // The progress box stretches to the right edge of its background and never gets a negative
    // width. For example, a background 700 wide with the box at x 64 gives 636.
    process_->resize(std::max(processBg_->width() - process_->x(), 0), process_->height());
    processInside_->resize(process_->ScaleWidth(), process_->ScaleHeight());
}

bool frmMain::eventFilter(QObject* watched, QEvent* event)
{
    // ShowToParent and HideToParent come with an explicit show() or hide() of the widget, even
    // while the main window itself is hidden.
    const bool clientResized = watched == client_ && event->type() == QEvent::Resize;
    const bool progressToggled =
        watched == processBg_ && (event->type() == QEvent::ShowToParent || event->type() == QEvent::HideToParent);
    if (clientResized || progressToggled)
        layoutFrame();
    // Only the three pop-ups sitting directly on the client widget are raised, so each one shows
    // above the bars and the document area.
    const bool popupShown = event->type() == QEvent::ShowToParent && watched->parent() == client_ &&
                            (watched == selector_ || watched == fonts_ || watched == fontStyle_);
    if (popupShown)
        static_cast<QWidget*>(watched)->raise();
    // The event is never consumed here; it always continues to the base class.
    return QMainWindow::eventFilter(watched, event);
}

void frmMain::CmdTimer_Timer()
{
    // Hover is polled from the pointer's global position on every tick rather than taken from
    // enter and leave events.
    tools_->HoverToolButtons(platform_.pointer->globalPosition(), state_.ToolButtonDown);
    DrawEtchedTop(*topBar_);
}

void frmMain::startHoverTimers()
{
    CmdTimer_->start();
    controls_->startHoverTimers();
}

void frmMain::beginLongOperation(QWidget* reachable)
{
    // Only the outermost begin creates the block; nested begins only add their own window to what
    // may get through. Two begins followed by one end leave the count at 1 and the block in place.
    if (longOperations_++ == 0)
        inputBlock_ = std::make_unique<UserInputBlock>();
    if (reachable)
        inputBlock_->letThrough(reachable);
}

void frmMain::endLongOperation()
{
    // Clamped so that an extra end cannot push the count below zero.
    longOperations_ = std::max(longOperations_ - 1, 0);
    if (longOperations_ == 0)
        inputBlock_.reset();
}

bool frmMain::isBlocked() const
{
    // A modal dialog from anywhere in the application also counts as blocking.
    return longOperations_ > 0 || QApplication::activeModalWidget() != nullptr;
}

void frmMain::closeEvent(QCloseEvent* event)
{
    // A running filter asks first whether to stop it.
    if (auto* filter = findChild<FilterProgress*>(QString(), Qt::FindDirectChildrenOnly)) {
        event->ignore();
        filter->CloseRequested();
        return;
    }
    // Closing is refused while blocked, or when CloseAllDocuments returns false, and the window
    // then stays open as it was.
    if (isBlocked() || !closeDocuments()) {
        event->ignore();
        return;
    }
    event->accept();
    // The pop-ups are hidden first; only then is programEnded emitted.
    Unload();
    emit programEnded();
}

bool frmMain::closeDocuments()
{
    return CloseAllDocuments(*documentArea_);
}

void frmMain::Unload()
{
    fonts_->hide();
    fontStyle_->hide();
    selector_->hide();
    controls_->hide();
}
