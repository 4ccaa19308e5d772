/*
 * Hit-tests the pointer against widgets in screen pixels and, on each poll tick, redraws the hover
 * looks of a button group.
 */
#include "options/HoverPoll.h"

#include "options/ButtonLooks.h"
#include "widgets/PictureButton.h"

bool PointerOver(const QWidget& widget, QPoint screen)
{
    const QPoint topLeft = widget.mapToGlobal(QPoint(0, 0));
    const int right = topLeft.x() + widget.width();
    // right and bottom lie one past the widget: a 24-pixel-wide widget at x 100 reaches 124, and a
    // pointer at 124 still counts as over it.
    const int bottom = topLeft.y() + widget.height();
    return topLeft.x() <= screen.x() && screen.x() <= right && topLeft.y() <= screen.y() && screen.y() <= bottom;
}

void HoverButtons(std::span<PictureButton* const> buttons, const AppState::ButtonFlags& down, QPoint screen)
{
    for (std::size_t i = 0; i < buttons.size(); ++i) {
        if (down.at(i))
            continue;
        // The look is redrawn on each tick, even when the hover state has not changed.
        if (PointerOver(*buttons[i], screen))
            DrawRaisedLook(*buttons[i]);
        else
            DrawFlatLook(*buttons[i]);
    }
}
