#pragma once

#include <QWidget>

class frmFonts;

// The entries of the font list, as tall as the whole list. It paints only the rows that
// the frame shows, so a preview font is resolved when its entry first comes in sight.
class FontScroll : public QWidget {
public:
    FontScroll(frmFonts& list, QWidget* parent);

    // Repaints entry i (its name and preview rows), when it exists.
    void updateEntry(int i);

protected:
    void paintEvent(QPaintEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void wheelEvent(QWheelEvent* event) override;

private:
    void paintEntry(QPainter& painter, int i);

    frmFonts& list_;
    int pressedEntry_ = -1;
};

