#pragma once

#include "document/AppState.h"
#include "widgets/PictureButton.h"

#include <QCursor>
#include <QImage>
#include <QWidget>

#include <array>
#include <functional>

class Pointer;
class QLabel;
class QTimer;
class SurfaceWidget;
class frmFontStyle;
class frmFonts;
class frmSelector;
class frmPaint;

// The option-bar host: a window that is never shown. It builds the fourteen option
// bars, which start-up moves into the main window's top bar, keeps the state of their
// drop-down buttons and opens and closes the slider and font pop-ups, polls the pointer
// for the style buttons' hover looks, and keeps the tools' canvas cursors.
class frmControls : public QWidget {
    Q_OBJECT
public:
    static constexpr int BarCount = 14;
    static constexpr int DropDownCount = 9;

    // The pop-ups are children of the main window's client area; the left bar bounds
    // where they open.
    frmControls(AppState& state, const Pointer& pointer, frmSelector& selector, frmFonts& fonts,
                frmFontStyle& fontStyle, const QWidget& leftBar, QWidget* owner);

    SurfaceWidget& DrawToolbar(int i) { return *bars_.at(i); }
    SurfaceWidget& ToolIcon(int i) { return *icons_.at(i); }
    PictureButton& CmdDropDown(int i) { return *dropDowns_.at(i); }
    PictureButton& CmdFont() { return *cmdFont_; }
    PictureButton& CmdFontStyle() { return *cmdFontStyle_; }
    PictureButton& CmdButton(int i) { return *cmdButton_.at(i); }
    int CmdButtonCount() const { return static_cast<int>(cmdButton_.size()); }

    QLabel& lblSelector(int i) { return *lblSelector_.at(i); }
    QLabel& LblFont() { return *lblFont_; }
    QLabel& lblFontStyle() { return *lblFontStyle_; }
    QLabel& lblZoom() { return *lblZoom_; }
    QLabel& lblAngle() { return *lblAngle_; }
    QLabel& lblRed() { return *lblRed_; }
    QLabel& lblGreen() { return *lblGreen_; }
    QLabel& lblBlue() { return *lblBlue_; }
    SurfaceWidget& ColorPick() { return *colorPick_; }

    // Style buttons: rectangle bar (Cmd), circle bar (Cmd2), pen bar (Cmd3), brighten bar (Cmd4).
    PictureButton& Cmd(int i) { return *rectStyle_.at(i); }
    PictureButton& Cmd2(int i) { return *circleStyle_.at(i); }
    PictureButton& Cmd3(int i) { return *penStyle_.at(i); }
    PictureButton& Cmd4(int i) { return *lightMode_.at(i); }

    // The canvas cursor of tool i.
    const QCursor& MyCursor(int i) const { return cursors_.at(i); }

    // The document the text tool's Apply Text and Cancel Text work on: the main window's
    // active document, or null when none is open.
    void setActiveDocument(std::function<frmPaint*()> activeDocument);

    // Staging picture of the clipboard commands.
    QImage ClipBoardTemp;

    // A click on drop-down Index: opens its slider, or closes it when it is open.
    // Does nothing for an index outside 0..8 or a setting whose range is empty.
    void ClickDropDown(int Index);
    // Every drop-down goes up and the slider pop-up hides.
    void UnClickButton();
    // Paints drop-down Index up or down; going up also closes an open font pop-up.
    void DrawButton(int Index, bool Down);
    // Open or close the font list and the font-style pop-up.
    void ShowHideFonts();
    void ShowHideFontStyle();

    // The entry of the drop-down whose slider is open is true.
    std::array<bool, 11> DropDownPressed{};
    bool FontsShown = false;
    bool FontStyleShown = false;

    // Starts the style groups' hover polls; they run for the rest of the run, also while
    // their bars are hidden.
    void startHoverTimers();

    // One tick of each style group's hover poll.
    void HoverRectStyleButtons();
    void HoverCircleStyleButtons();
    void HoverPenStyleButtons();
    void HoverLightButtons();

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void buildBars();
    void connectTextButtons();
    void ApplyText();
    void CancelText();
    void connectButtons();
    void makeHoverTimers();
    void OpenSelector(int Index);
    void OpenFontPopup(QWidget& popup, const PictureButton& button);

    AppState& state_;
    const Pointer& pointer_;
    frmSelector& selector_;
    frmFonts& fonts_;
    frmFontStyle& fontStyle_;
    const QWidget& leftBar_;
    std::function<frmPaint*()> activeDocument_;
    std::array<QCursor, ToolCount> cursors_;
    QTimer* CmdTimer = nullptr;    // rectangle styles
    QTimer* CircleTimer = nullptr; // circle styles
    QTimer* BrushTimer = nullptr;  // pen styles
    QTimer* LightTimer = nullptr;  // light modes

    std::array<SurfaceWidget*, BarCount> bars_{};
    std::array<SurfaceWidget*, BarCount> icons_{};
    std::array<PictureButton*, DropDownCount> dropDowns_{};
    std::array<QLabel*, DropDownCount> lblSelector_{};
    std::array<PictureButton*, 2> cmdButton_{};
    std::array<PictureButton*, 3> rectStyle_{};
    std::array<PictureButton*, 3> circleStyle_{};
    std::array<PictureButton*, 2> penStyle_{};
    std::array<PictureButton*, 2> lightMode_{};
    PictureButton* cmdFont_ = nullptr;
    PictureButton* cmdFontStyle_ = nullptr;
    SurfaceWidget* colorPick_ = nullptr;
    QLabel* lblFont_ = nullptr;
    QLabel* lblFontStyle_ = nullptr;
    QLabel* lblZoom_ = nullptr;
    QLabel* lblAngle_ = nullptr;
    QLabel* lblRed_ = nullptr;
    QLabel* lblGreen_ = nullptr;
    QLabel* lblBlue_ = nullptr;
};
