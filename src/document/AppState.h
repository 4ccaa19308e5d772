#pragma once

#include "raster/ColorValue.h"

#include <array>

// The tool numbers; the same number indexes the tool buttons, option bars and cursors.
enum DrawingTool : int {
    ToolCursor = 0,
    ToolPen = 1,
    ToolMagnifying = 2,
    ToolFloodfill = 3,
    ToolGradient = 4,
    ToolSelectArea = 5,
    ToolAirbrush = 6,
    ToolCrop = 7,
    ToolEyedropper = 8,
    ToolRectangle = 9,
    ToolCircle = 10,
    ToolBrighten = 11,
    ToolText = 12,
    ToolBlur = 13,
};
inline constexpr int ToolCount = 14;

// One numeric tool option.
struct SelectorSetting {
    int Min = 0;
    int Max = 0;
    double Value = 0.0; // kept unrounded
};

// The program-wide state that lives for the whole run: current tool, style choices,
// option settings and the two colours. One object, handed to whoever needs it, so that
// every test starts from a fresh one.
struct AppState {
    int CurrentTool = ToolCursor;
    int ShapeStyle = 0; // 0 border only, 1 border and fill, 2 fill only
    int PenStyle = 0;   // 0 freehand, 1 straight line
    int LightMode = 0;  // 0 brighten, 1 darken
    std::array<SelectorSetting, 11> SelectorSettings{};

    // Selection flags of the four button groups: the entry of the group's selected
    // button is set, every other entry clear. The selectors write them; the hover polls
    // leave a button whose flag is set as it is.
    using ButtonFlags = std::array<bool, 21>;
    ButtonFlags ToolButtonDown{};
    ButtonFlags ShapeButtonDown{}; // shared by the rectangle and the circle bar
    ButtonFlags PenButtonDown{};
    ButtonFlags LightButtonDown{};

    // Foreground (0) and background (1) colours, shown by the colour boxes.
    std::array<ColorValue, 2> SelColor{0x000000, 0xFFFFFF};
    int ActiveColorIndex = 0; // the colour box the mixer edits and the eyedropper writes
    int ColorPickTarget = 0;  // the colour box the colour picker edits
};
