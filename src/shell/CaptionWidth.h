#pragma once

class QMdiSubWindow;

// The width at which the window's title bar shows its caption whole, beside the title
// bar's icon and buttons, in the style the window is drawn in.
int captionWidth(const QMdiSubWindow& window);
