/*
 * Works out the main window's bar and document-area rectangles from its client size, and where the
 * pointer read-out sits in the top bar.
 */
#include "shell/FrameLayout.h"

#include <algorithm>

FrameGeometry ComputeFrameGeometry(QSize client, bool processShown)
{
    const int w = std::max(client.width(), 0);
    const int h = std::max(client.height(), 0);
    const int top = std::min(TopBarHeight, h);
    // With an 800×600 client and the progress shown: top 33, bottom 21, middle 546, and the
    // document area is (65, 33, 588, 546).
    const int bottomHeight = processShown ? std::min(ProcessBgHeight, h - top) : 0;
    const int middle = h - top - bottomHeight;
    const int left = std::min(LeftBarWidth, w);
    const int right = std::min(RightBarWidth, w - left);

    FrameGeometry g;
    g.TopBar = QRect(0, 0, w, top);
    g.ProcessBg = QRect(0, h - ProcessBgHeight, w, ProcessBgHeight);
    g.LeftBar = QRect(0, top, left, middle);
    g.RightBar = QRect(w - right, top, right, middle);
    g.documentArea = QRect(left, top, w - left - right, middle);
    return g;
}

int CoordsInfoLeft(int topBarWidth, int coordsInfoWidth, int optionBarRight)
{
    // With an 800-wide bar, a 120-wide read-out and an option bar ending at 700, the read-out
    // starts at 700 rather than 680.
    return std::max(topBarWidth - coordsInfoWidth, optionBarRight);
}
