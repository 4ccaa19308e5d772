#pragma once

#include "platform/Platform.h"

#include <QMainWindow>

#include <array>
#include <memory>

struct AppState;
class ClipboardCommands;
class ColourPanel;
class EditCommands;
class FileCommands;
class GreyscaleCommands;
class ImageCommands;
class ImageSizeCommand;
class MainToolFeedback;
class MainMenus;
class MenuStates;
class QLabel;
class QMdiArea;
class QMdiSubWindow;
class QTimer;
class SelectionCommands;
class SurfaceWidget;
class SwatchPanel;
class ToolButtons;
class ToolSelection;
class UserInputBlock;
class frmColor;
class frmControls;
class frmFontStyle;
class frmFonts;
class frmSelector;

// The application's frame: the menus, the four docked bars around the document area
// and the pop-up windows of the tool options. Its client area is the pop-up layer:
// its top-left corner is the top bar's, and the pop-ups are its children, raised
// when shown.
class frmMain : public QMainWindow {
    Q_OBJECT
public:
    frmMain(AppState& state, const Platform& platform);
    ~frmMain() override;

    AppState& state() { return state_; }
    const Platform& platform() const { return platform_; }
    MainMenus& menus() { return *menus_; }

    QMdiArea& documentArea() { return *documentArea_; }
    // The active document window, or null when none is open.
    QMdiSubWindow* activeDocument() const;
    QWidget& popupHost() { return *client_; }

    SurfaceWidget& TopBar() { return *topBar_; }
    SurfaceWidget& LeftBar() { return *leftBar_; }
    SurfaceWidget& RightBar() { return *rightBar_; }
    SurfaceWidget& SplitH(int i) { return *splitH_.at(i); }
    static constexpr int SplitHCount = 6;

    // Pointer read-out on the top bar.
    SurfaceWidget& CoordsInfo() { return *coordsInfo_; }
    QLabel& lblCoords() { return *lblCoords_; }
    QLabel& lblArea() { return *lblArea_; }

    // Progress display: shown while a long command runs; ProcessBar's width is the
    // share of Process's inner width that is done.
    QWidget& ProcessBg() { return *processBg_; }
    SurfaceWidget& Process() { return *process_; }
    SurfaceWidget& ProcessBar() { return *processBar_; }

    ToolButtons& tools() { return *tools_; }
    ToolSelection& selection() { return *selection_; }
    ColourPanel& colours() { return *colours_; }
    SwatchPanel& swatches() { return *swatches_; }
    frmControls& controls() { return *controls_; }
    frmSelector& selector() { return *selector_; }
    // The colour picker, or null until a colour box has been clicked.
    frmColor* colorPicker() const { return colorPicker_; }
    frmFonts& fonts() { return *fonts_; }
    frmFontStyle& fontStyle() { return *fontStyle_; }
    FileCommands& files() { return *files_; }
    EditCommands& edit() { return *edit_; }
    ClipboardCommands& clipboard() { return *clipboard_; }
    SelectionCommands& selectionCommands() { return *selectionCommands_; }
    ImageCommands& image() { return *image_; }
    GreyscaleCommands& greyscale() { return *greyscale_; }
    ImageSizeCommand& imageSize() { return *imageSize_; }

    // One tick of the 50 ms timer: the tool buttons' hover looks, then the top bar's
    // etched edge.
    void CmdTimer_Timer();
    // Starts the hover polls of the tool and style buttons, once start-up is done.
    void startHoverTimers();

    // While a long operation runs the window refuses to close and user input is dropped,
    // but for the input of `reachable` (the operation's own window, if it has one).
    void beginLongOperation(QWidget* reachable = nullptr);
    void endLongOperation();
    // A modal dialog or a long operation is running.
    bool isBlocked() const;

    // Sizes the window and lays its bars out at once, also while it is hidden.
    void setDesignSize(QSize size);

    // The resize handler: places the pointer read-out and stretches the progress box.
    void Form_Resize();

signals:
    // The closing sequence has run to its end: the program ends.
    void programEnded();

protected:
    void closeEvent(QCloseEvent* event) override;
    void focusInEvent(QFocusEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void buildBars();
    void buildCoordsInfo();
    void buildProcessBg();
    void layoutFrame();
    bool closeDocuments();
    void Unload();

    AppState& state_;
    Platform platform_;
    MainMenus* menus_ = nullptr;
    QWidget* client_ = nullptr;
    QMdiArea* documentArea_ = nullptr;
    SurfaceWidget* topBar_ = nullptr;
    SurfaceWidget* leftBar_ = nullptr;
    SurfaceWidget* rightBar_ = nullptr;
    std::array<SurfaceWidget*, SplitHCount> splitH_{};
    SurfaceWidget* coordsInfo_ = nullptr;
    QLabel* lblCoords_ = nullptr;
    QLabel* lblArea_ = nullptr;
    QWidget* processBg_ = nullptr;
    SurfaceWidget* process_ = nullptr;
    QWidget* processInside_ = nullptr;
    SurfaceWidget* processBar_ = nullptr;
    std::unique_ptr<ToolButtons> tools_;
    std::unique_ptr<ColourPanel> colours_;
    std::unique_ptr<SwatchPanel> swatches_;
    frmSelector* selector_ = nullptr;
    frmColor* colorPicker_ = nullptr;
    frmControls* controls_ = nullptr;
    frmFonts* fonts_ = nullptr;
    frmFontStyle* fontStyle_ = nullptr;
    std::unique_ptr<ToolSelection> selection_;
    std::unique_ptr<MainToolFeedback> toolFeedback_;
    std::unique_ptr<FileCommands> files_;
    std::unique_ptr<EditCommands> edit_;
    std::unique_ptr<ClipboardCommands> clipboard_;
    std::unique_ptr<SelectionCommands> selectionCommands_;
    std::unique_ptr<ImageCommands> image_;
    std::unique_ptr<GreyscaleCommands> greyscale_;
    std::unique_ptr<ImageSizeCommand> imageSize_;
    QTimer* CmdTimer_ = nullptr;
    int longOperations_ = 0;
    std::unique_ptr<UserInputBlock> inputBlock_;
    // Last, so that it goes first: the windows' own teardown must not reach it.
    std::unique_ptr<MenuStates> menuStates_;
};
