#pragma once

#include "document/AppState.h"
#include "widgets/PictureButton.h"

#include <QPoint>

#include <array>

class QWidget;

// The fourteen tool buttons Cmd(0..13) on the main window's left bar; the index is the
// tool number.
class ToolButtons {
public:
    explicit ToolButtons(QWidget* leftBar);

    PictureButton& Cmd(int i) { return *buttons_.at(i); }

    // One tick of the hover poll with the pointer at `screen`: each tool button but the
    // selected one is drawn raised under the pointer and flat elsewhere.
    void HoverToolButtons(QPoint screen, const AppState::ButtonFlags& down);

private:
    std::array<PictureButton*, ToolCount> buttons_{};
};
