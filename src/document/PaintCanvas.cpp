#include "document/PaintCanvas.h"

#include "document/CanvasPainter.h"
#include "document/Document.h"
#include "raster/ColorValue.h"

#include <QMouseEvent>
#include <QPainter>
#include <QPaintEvent>

PaintCanvas::PaintCanvas(const Document& document, QWidget* parent)
    : QWidget(parent), document_(document)
{
    setAttribute(Qt::WA_OpaquePaintEvent);
    setFocusPolicy(Qt::StrongFocus);
}

void PaintCanvas::paintEvent(QPaintEvent* event)
{
    QPainter painter(this);
    const QRect inner = rect().adjusted(BorderWidth, BorderWidth, -BorderWidth, -BorderWidth);
    const QRect area = event->rect() & inner;
    if (!area.isEmpty()) {
        const QRect canvasArea = area.translated(-BorderWidth, -BorderWidth);
        painter.drawImage(area.topLeft(), paintCanvasRegion(document_, canvasArea));
    }
    painter.setPen(QPen(toQColor(SystemColor::WindowFrame), 0));
    painter.setBrush(Qt::NoBrush);
    painter.drawRect(rect().adjusted(0, 0, -1, -1));
}

void PaintCanvas::mousePressEvent(QMouseEvent* event)
{
    heldButtons_ = event->buttons();
}

void PaintCanvas::mouseReleaseEvent(QMouseEvent* event)
{
    heldButtons_ = event->buttons();
}
