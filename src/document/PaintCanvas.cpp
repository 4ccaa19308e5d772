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

void PaintCanvas::loseMouse()
{
    heldButtons_ = Qt::NoButton;
    emit mouseLost();
}

bool PaintCanvas::event(QEvent* event)
{
    switch (event->type()) {
    case QEvent::WindowBlocked:    // a modal window came up: it takes the release
    case QEvent::WindowDeactivate: // another window or program has the mouse
    case QEvent::Hide:
        loseMouse();
        break;
    default:
        break;
    }
    return QWidget::event(event);
}

void PaintCanvas::mousePressEvent(QMouseEvent* event)
{
    heldButtons_ |= event->button();
}

// A button that is up by now came up where the canvas could not see it.
void PaintCanvas::mouseMoveEvent(QMouseEvent* event)
{
    heldButtons_ &= event->buttons();
}

void PaintCanvas::mouseReleaseEvent(QMouseEvent* event)
{
    heldButtons_ &= ~Qt::MouseButtons(event->button());
}
