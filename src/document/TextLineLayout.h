#pragma once

#include <QAbstractTextDocumentLayout>

class QTextBlock;

// Lays a plain-text document out as the image prints it: one line per paragraph, never
// wrapped, each line `pitch` pixels under the one before, with its baseline `baseline` pixels
// under the line's top whatever the font's own line spacing.
class TextLineLayout : public QAbstractTextDocumentLayout {
    Q_OBJECT

public:
    explicit TextLineLayout(QTextDocument* document);

    void setLineGrid(int pitch, int baseline);

    void draw(QPainter* painter, const PaintContext& context) override;
    int hitTest(const QPointF& point, Qt::HitTestAccuracy accuracy) const override;
    int pageCount() const override { return 1; }
    // As wide as the widest line plus the text cursor; as tall as the last line's lowest pixel.
    QSizeF documentSize() const override;
    QRectF frameBoundingRect(QTextFrame* frame) const override;
    QRectF blockBoundingRect(const QTextBlock& block) const override;

protected:
    void documentChanged(int from, int charsRemoved, int charsAdded) override;

private:
    void layOut();
    int cursorWidth() const;

    int pitch_ = 1;
    int baseline_ = 0;
    QSizeF size_;
};
