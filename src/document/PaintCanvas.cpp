/*
 * Draws the document's image inside a one-pixel frame and keeps the set of mouse buttons pressed
 * on the canvas and still down. Presses add to the set, and releases and moves drop buttons that
 * are no longer down. setHeld installs an application-wide event filter only while the set is
 * non-empty, so that pop-ups shown meanwhile are caught. Blocking, deactivation, hiding and
 * pop-ups all end in loseMouse, which clears the set and emits mouseLost.
 */
#include "document/PaintCanvas.h"

#include "document/CanvasPainter.h"
#include "document/Document.h"
#include "raster/ColorValue.h"

#include <QApplication>
#include <QMouseEvent>
#include <QPainter>
#include <QPaintEvent>

PaintCanvas::PaintCanvas(const Document& document, QWidget* parent)
    : QWidget(parent), document_(document)
{
    // Qt then skips erasing the background before each paintEvent.
    setAttribute(Qt::WA_OpaquePaintEvent);
    setFocusPolicy(Qt::StrongFocus);
}

void PaintCanvas::paintEvent(QPaintEvent* event)
{
    QPainter painter(this);
    const QRect inner = rect().adjusted(BorderWidth, BorderWidth, -BorderWidth, -BorderWidth);
    // Only the requested part that lies inside the border is rendered; e.g. an event rect (0,0)
    // 10x10 gives (1,1) 9x9 on the widget, taken from canvas pixel (0,0).
    const QRect area = event->rect() & inner;
    if (!area.isEmpty()) {
        const QRect canvasArea = area.translated(-BorderWidth, -BorderWidth);
        painter.drawImage(area.topLeft(), paintCanvasRegion(document_, canvasArea));
    }
    // Pen width 0 is a cosmetic one-pixel line; the rect shrinks by one so its right and bottom
    // edges fall on the widget's last column and row.
    painter.setPen(QPen(toQColor(SystemColor::WindowFrame), 0));
    painter.setBrush(Qt::NoBrush);
    painter.drawRect(rect().adjusted(0, 0, -1, -1));
}

void PaintCanvas::setHeld(Qt::MouseButtons held)
{
    // The filter is installed only when the set goes from empty to non-empty and removed on the
    // opposite change, so it is never installed twice.
    if ((held == Qt::NoButton) != (heldButtons_ == Qt::NoButton)) {
        if (held == Qt::NoButton)
            qApp->removeEventFilter(this);
        else
            qApp->installEventFilter(this);
    }
    heldButtons_ = held;
}

void PaintCanvas::loseMouse()
{
    setHeld(Qt::NoButton);
    emit mouseLost();
}

void PaintCanvas::letGoUnless(Qt::MouseButtons down)
{
    // Read before the set shrinks, because afterwards the left button no longer counts as held.
    const bool leftLost = holds(Qt::LeftButton) && !down.testFlag(Qt::LeftButton);
    setHeld(heldButtons_ & down);
    if (leftLost)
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

bool PaintCanvas::eventFilter(QObject* watched, QEvent* event)
{
    // A pop-up window shown anywhere in the application takes the release, so the held buttons are
    // given up.
    if (event->type() == QEvent::Show && watched->isWidgetType()) {
        const auto* widget = static_cast<QWidget*>(watched);
        if (widget->isWindow() && widget->windowType() == Qt::Popup)
            loseMouse();
    }
    // Every event still reaches its receiver; the filter only watches.
    return false;
}

void PaintCanvas::mousePressEvent(QMouseEvent* event)
{
    setHeld(heldButtons_ | event->button());
}

// A button that is up by now came up where the canvas could not see it.
void PaintCanvas::mouseMoveEvent(QMouseEvent* event)
{
    setHeld(heldButtons_ & event->buttons());
}

void PaintCanvas::mouseReleaseEvent(QMouseEvent* event)
{
    setHeld(heldButtons_ & ~Qt::MouseButtons(event->button()));
}
