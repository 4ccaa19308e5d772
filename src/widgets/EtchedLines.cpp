/*
 * Draws both etched lines straight onto a SurfaceWidget's surface; calling surface() first resizes
 * it to the widget's inner size and queues a repaint, so the length read matches what shows.
 */
#include "widgets/EtchedLines.h"

#include "widgets/SurfaceWidget.h"

void DrawEtchedTop(SurfaceWidget& widget)
{
    Surface& s = widget.surface();
    const auto w = static_cast<float>(s.width());
    s.Line(0, 0, w, 0, SystemColor::ButtonShadow);
    s.Line(0, 1, w, 1, SystemColor::Highlight3D);
}

void DrawEtchedUpright(SurfaceWidget& widget, float x)
{
    Surface& s = widget.surface();
    const auto h = static_cast<float>(s.height());
    s.Line(x, 0, x, h, SystemColor::ButtonShadow);
    s.Line(x + 1, 0, x + 1, h, SystemColor::Highlight3D);
}
