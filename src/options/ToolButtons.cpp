/*
 * Creates the left bar's tool buttons from a fixed table of tooltip, place and size, names each
 * Cmd(i), gives it picture button-i.png and keeps it by tool number for Cmd(i).
 */
#include "options/ToolButtons.h"

#include "widgets/SurfaceWidget.h"

#include <QImage>

namespace {
struct ToolButtonPlace {
    const char* tooltip;
    int left;
    int top;
    int size;
};

// Entry i belongs to tool i, in the same order as the button and cursor pictures; size is both
// width and height, in left-bar pixels.
constexpr std::array<ToolButtonPlace, ToolCount> Places{{
    {"Cursor (C)", 8, 4, 22},
    {"Pen Tool (P)", 40, 72, 16},
    {"Magnifying Tool (Z)", 40, 36, 16},
    {"Floodfill Tool (F)", 40, 96, 16},
    {"Gradient Tool (G)", 6, 96, 22},
    {"Select Area Tool (S)", 32, 4, 22},
    {"Airbrush Tool (A)", 4, 64, 28},
    {"Crop Tool (R)", 8, 36, 16},
    {"Eyedropper Tool (Y)", 40, 193, 16},
    {"Rectangle Tool (B)", 40, 128, 16},
    {"Circle Tool (E)", 7, 128, 20},
    {"Brighten Tool (L)", 8, 192, 16},
    {"Text Tool (T)", 40, 160, 16},
    {"Blur Tool (W)", 9, 160, 16},
}};
}

ToolButtons::ToolButtons(QWidget* leftBar)
{
    for (int i = 0; i < ToolCount; ++i) {
        const ToolButtonPlace& p = Places[i];
        auto* button = new SurfaceWidget(leftBar, QStringLiteral("Cmd(%1)").arg(i),
                                         QRect(p.left, p.top, p.size, p.size), SystemColor::ButtonFace);
        button->setPicture(QImage(QStringLiteral(":/tools/button-%1.png").arg(i)));
        button->setToolTip(QString::fromLatin1(p.tooltip));
        // Cmd(i) reads this slot through at(), so an index outside 0..ToolCount-1 throws.
        buttons_[i] = button;
    }
}
