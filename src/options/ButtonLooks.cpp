/*
 * Paints button looks onto a button's surface: a background colour, then four edge lines. Raised
 * and up looks put the highlight top-left and the shadow bottom-right. Pressed and down looks use
 * the scroll-bar colour and swap the two edge colours. Tool and drop-down geometry differ only in
 * where the lines end.
 */
#include "options/ButtonLooks.h"

#include "widgets/SurfaceWidget.h"

namespace {
// Tool-button geometry: the far edges stop one pixel short.
void drawToolEdges(SurfaceWidget& button, ColorValue background, ColorValue topLeft, ColorValue bottomRight)
{
    button.setBackColor(background);
    Surface& s = button.surface();
    const float w = static_cast<float>(s.width());
    const float h = static_cast<float>(s.height());
    // The top and left lines stop at w - 1 and h - 1, where the drop-down version runs on to w and
    // h.
    s.Line(0, 0, w - 1, 0, topLeft);
    s.Line(0, 0, 0, h - 1, topLeft);
    // The right edge starts at row 1, leaving the corner at row 0 to the top line's colour.
    s.Line(w - 1, 1, w - 1, h, bottomRight);
    s.Line(0, h - 1, w - 1, h - 1, bottomRight);
}

// Drop-down geometry: the near edges run to the full width and height.
void drawDropDownEdges(SurfaceWidget& button, ColorValue background, ColorValue topLeft, ColorValue bottomRight)
{
    button.setBackColor(background);
    Surface& s = button.surface();
    const float w = static_cast<float>(s.width());
    const float h = static_cast<float>(s.height());
    s.Line(0, 0, w, 0, topLeft);
    s.Line(0, 0, 0, h, topLeft);
    s.Line(w - 1, 1, w - 1, h, bottomRight);
    // The bottom line starts at column 1, leaving the corner at column 0 to the left line's
    // colour.
    s.Line(1, h - 1, w, h - 1, bottomRight);
}
}

void DrawFlatLook(SurfaceWidget& button)
{
    button.setBackColor(SystemColor::ButtonFace);
    Surface& s = button.surface();
    // For a 24×24 button the box covers columns and rows 0 to 23, the outermost pixels, in the
    // face colour, so no edge colour shows.
    s.Box(0, 0, static_cast<float>(s.width() - 1), static_cast<float>(s.height() - 1), SystemColor::ButtonFace);
}

void DrawRaisedLook(SurfaceWidget& button)
{
    drawToolEdges(button, SystemColor::ButtonFace, SystemColor::Highlight3D, SystemColor::ButtonShadow);
}

void DrawPressedLook(SurfaceWidget& button)
{
    drawToolEdges(button, SystemColor::ScrollBar, SystemColor::ButtonShadow, SystemColor::Highlight3D);
}

void DrawUpLook(SurfaceWidget& button)
{
    drawDropDownEdges(button, SystemColor::ButtonFace, SystemColor::Highlight3D, SystemColor::ButtonShadow);
}

void DrawDownLook(SurfaceWidget& button)
{
    drawDropDownEdges(button, SystemColor::ScrollBar, SystemColor::ButtonShadow, SystemColor::Highlight3D);
}
