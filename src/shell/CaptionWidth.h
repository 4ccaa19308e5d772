#pragma once

#include <QSize>

class QMdiSubWindow;

// The width at which the window's title bar shows its caption whole, beside the title
// bar's icon and buttons, in the style the window is drawn in.
int captionWidth(const QMdiSubWindow& window);

// The size a document window takes when it opens and when it is cascaded, before it is fitted
// into the room it has: its whole picture with the scroll bars, and at least its caption's
// width.
QSize preferredWindowSize(const QMdiSubWindow& window);
