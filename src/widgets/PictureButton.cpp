#include "widgets/PictureButton.h"

#include <QMouseEvent>

void PictureButton::mousePressEvent(QMouseEvent* event)
{
    if (event->button() == Qt::LeftButton)
        pressed_ = true;
    event->accept();
}

// The click comes when the left button is let go over the button it went down on.
void PictureButton::mouseReleaseEvent(QMouseEvent* event)
{
    if (event->button() != Qt::LeftButton)
        return;
    const QPointF at = event->position();
    const bool inside = at.x() >= 0 && at.x() < width() && at.y() >= 0 && at.y() < height();
    const bool click = pressed_ && inside;
    pressed_ = false;
    if (click)
        emit clicked();
}
