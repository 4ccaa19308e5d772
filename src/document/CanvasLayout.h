#pragma once

#include <QPoint>
#include <QRect>
#include <QSize>

// The range of one scroll bar, in canvas pixels.
struct ScrollRange {
    int minimum = 0;
    int maximum = 0;
    int smallChange = 1;
    int largeChange = 1;

    bool operator==(const ScrollRange&) const = default;
};

// What the layout of a document window starts from.
struct LayoutInput {
    QSize client;         // the window's inner size
    int hBarHeight = 0;   // height of the horizontal scroll bar
    int vBarWidth = 0;    // width of the vertical scroll bar
    QSize canvasOuter;    // the canvas with its border: zoomed image size + 2
    int hValue = 0;       // the scroll bars' values before the layout
    int vValue = 0;
};

// Where everything goes.
struct CanvasLayout {
    QRect hBar;           // horizontal scroll bar
    QRect vBar;           // vertical scroll bar
    QRect back;           // the viewport
    QPoint canvasPos;     // the canvas's top-left inside the viewport
    QSize canvasOuter;    // the canvas size the layout was made for
    ScrollRange h;
    ScrollRange v;
    int hValue = 0;       // the values, cut back to the new ranges
    int vValue = 0;

    bool operator==(const CanvasLayout&) const = default;
};

// Lays out the scroll bars along the bottom and right edges (the corner between them
// stays empty), the viewport in the rest, and the canvas in the viewport: centred on an
// axis where it is narrower than the viewport (that bar has range 0..0), otherwise
// scrolled to the bar's value, the range ending where the canvas's far edge meets the
// viewport's. Sizes that would be negative in a tiny window become 0.
CanvasLayout layoutDocument(const LayoutInput& input);
