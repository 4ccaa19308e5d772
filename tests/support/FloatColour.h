#pragma once

#include "document/Document.h"

#include <QRect>

// A floating selection over `rect` in one colour, its marquee shown, drawn into the view.
inline void floatColour(Document& doc, const QRect& rect, ColorValue colour)
{
    doc.BufferSelected = PlacedSurface(rect.width(), rect.height(), colour);
    doc.BufferSelected.Left = rect.left();
    doc.BufferSelected.Top = rect.top();
    doc.SelectArea.Visible = true;
    doc.RenderView();
}
