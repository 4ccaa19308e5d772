#pragma once

#include "document/AppState.h"

#include <QPoint>

#include <span>

class QWidget;
class PictureButton;

// Whether a pointer at `screen` (screen pixels) is over the widget's window rectangle.
// The rectangle's right and bottom edges belong to it: the column just right of the
// widget and the row just below it count as over it. A widget on a hidden bar is
// tested where it would stand.
bool PointerOver(const QWidget& widget, QPoint screen);

// One tick of a hover poll over a button group: every button whose flag is clear is
// drawn raised when the pointer is over it and flat when it is not, whatever look it
// had; a button whose flag is set keeps its look.
void HoverButtons(std::span<PictureButton* const> buttons, const AppState::ButtonFlags& down, QPoint screen);
