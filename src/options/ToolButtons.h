#pragma once

#include "document/AppState.h"

#include <array>

class QWidget;
class SurfaceWidget;

// The fourteen tool buttons Cmd(0..13) on the main window's left bar; the index is the
// tool number.
class ToolButtons {
public:
    explicit ToolButtons(QWidget* leftBar);

    SurfaceWidget& Cmd(int i) { return *buttons_.at(i); }

private:
    std::array<SurfaceWidget*, ToolCount> buttons_{};
};
