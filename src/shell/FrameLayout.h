#pragma once

#include <QRect>
#include <QSize>

// Where the main window's docked bars and its document area go inside its client area.
struct FrameGeometry {
    QRect TopBar;
    QRect LeftBar;
    QRect RightBar;
    QRect ProcessBg;
    QRect documentArea;
};

inline constexpr int TopBarHeight = 33;
inline constexpr int LeftBarWidth = 65;
inline constexpr int RightBarWidth = 147;
inline constexpr int ProcessBgHeight = 21;

// The top bar and the progress bar span the full width; the side bars lie between them.
// Nothing gets a negative size when the client area is too small.
FrameGeometry ComputeFrameGeometry(QSize client, bool processShown);

// The pointer read-out's left edge in the top bar: at the bar's right end, but never
// over the current option bar, whose right edge is optionBarRight.
int CoordsInfoLeft(int topBarWidth, int coordsInfoWidth, int optionBarRight);
