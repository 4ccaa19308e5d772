#pragma once

#include <QWidget>

#include <array>

class QLabel;
class SurfaceWidget;
class frmSelector;

// The option-bar host: a window that is never shown. It builds the fourteen option
// bars, which start-up moves into the main window's top bar, and keeps the state of
// their drop-down buttons.
class frmControls : public QWidget {
    Q_OBJECT
public:
    static constexpr int BarCount = 14;
    static constexpr int DropDownCount = 9;

    frmControls(frmSelector& selector, QWidget* owner);

    SurfaceWidget& DrawToolbar(int i) { return *bars_.at(i); }
    SurfaceWidget& ToolIcon(int i) { return *icons_.at(i); }
    SurfaceWidget& CmdDropDown(int i) { return *dropDowns_.at(i); }
    SurfaceWidget& CmdFont() { return *cmdFont_; }
    SurfaceWidget& CmdFontStyle() { return *cmdFontStyle_; }
    SurfaceWidget& CmdButton(int i) { return *cmdButton_.at(i); }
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
    SurfaceWidget& Cmd(int i) { return *rectStyle_.at(i); }
    SurfaceWidget& Cmd2(int i) { return *circleStyle_.at(i); }
    SurfaceWidget& Cmd3(int i) { return *penStyle_.at(i); }
    SurfaceWidget& Cmd4(int i) { return *lightMode_.at(i); }

    // Paints drop-down Index up or down.
    void DrawButton(int Index, bool Down);
    // Every drop-down goes up and the slider pop-up hides.
    void UnClickButton();

    // The entry of the drop-down whose slider is open is true.
    std::array<bool, 11> DropDownPressed{};

private:
    void buildBars();

    frmSelector& selector_;
    std::array<SurfaceWidget*, BarCount> bars_{};
    std::array<SurfaceWidget*, BarCount> icons_{};
    std::array<SurfaceWidget*, DropDownCount> dropDowns_{};
    std::array<QLabel*, DropDownCount> lblSelector_{};
    std::array<SurfaceWidget*, 2> cmdButton_{};
    std::array<SurfaceWidget*, 3> rectStyle_{};
    std::array<SurfaceWidget*, 3> circleStyle_{};
    std::array<SurfaceWidget*, 2> penStyle_{};
    std::array<SurfaceWidget*, 2> lightMode_{};
    SurfaceWidget* cmdFont_ = nullptr;
    SurfaceWidget* cmdFontStyle_ = nullptr;
    SurfaceWidget* colorPick_ = nullptr;
    QLabel* lblFont_ = nullptr;
    QLabel* lblFontStyle_ = nullptr;
    QLabel* lblZoom_ = nullptr;
    QLabel* lblAngle_ = nullptr;
    QLabel* lblRed_ = nullptr;
    QLabel* lblGreen_ = nullptr;
    QLabel* lblBlue_ = nullptr;
};
