#pragma once

#include "widgets/SurfaceWidget.h"

// A picture box that acts as a button: a left press and release on it is a click.
// Its looks are drawn on its surface by whoever owns it.
class PictureButton : public SurfaceWidget {
    Q_OBJECT
public:
    using SurfaceWidget::SurfaceWidget;

signals:
    void clicked();

protected:
    void mousePressEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;

private:
    bool pressed_ = false;
};
