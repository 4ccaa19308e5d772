#pragma once

#include <QWidget>

class Document;

// The zoomed canvas of a document window: a flat 1-pixel border around the image, which
// is painted afresh from the document on every paint event, only where the event asks
// (never a zoom-sized bitmap). It keeps track of the mouse buttons held on it.
class PaintCanvas : public QWidget {
    Q_OBJECT
public:
    PaintCanvas(const Document& document, QWidget* parent);

    // Canvas pixels start inside the border.
    static constexpr int BorderWidth = 1;
    static QPointF toCanvasPixels(const QPointF& widgetPosition)
    {
        return widgetPosition - QPointF(BorderWidth, BorderWidth);
    }

    bool buttonHeld() const { return heldButtons_ != Qt::NoButton; }

protected:
    void paintEvent(QPaintEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;

private:
    const Document& document_;
    Qt::MouseButtons heldButtons_ = Qt::NoButton;
};
