#pragma once

#include <QWidget>

class Document;

// The zoomed canvas of a document window: a flat 1-pixel border around the image, which
// is painted afresh from the document on every paint event, only where the event asks
// (never a zoom-sized bitmap). It keeps track of the mouse buttons pressed on it and still
// held, and says when it loses the mouse.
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
    // `button` went down on the canvas and has not come up since the canvas last saw it.
    bool holds(Qt::MouseButton button) const { return heldButtons_.testFlag(button); }

    // The canvas will not see the release of what is held: a window blocks or deactivates
    // its window, a pop-up opens, it hides, or its window closes. Whatever is held counts
    // as let go.
    void loseMouse();
    // Buttons held on the canvas that are not among `down` came up where the canvas could
    // not see it; when the left one is among them, the canvas loses the mouse.
    void letGoUnless(Qt::MouseButtons down);

signals:
    void mouseLost();

protected:
    bool event(QEvent* event) override;
    // While a button is held: a pop-up opening anywhere takes the mouse, and the release.
    bool eventFilter(QObject* watched, QEvent* event) override;
    void paintEvent(QPaintEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;

private:
    void setHeld(Qt::MouseButtons held);

    const Document& document_;
    Qt::MouseButtons heldButtons_ = Qt::NoButton;
};
