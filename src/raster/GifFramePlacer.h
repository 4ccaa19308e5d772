#pragma once

#include <QImage>
#include <QRect>

#include <array>

// Where a GIF frame's pixels go, in the order its data give them: row by row, or for an
// interlaced frame every eighth row from the first, every eighth from the fifth, every fourth
// from the third, then every second from the second. Pixels outside the picture are dropped,
// and a stretch of them is passed over at the cost of one pixel, however long.
class FramePlacer {
public:
    FramePlacer(QImage& picture, const QRect& frame, bool interlaced);

    qint64 pixelsLeft() const { return pixelsLeft_; }

    // Whether any of the next `count` pixels (at least one, no more than are left) falls on
    // the picture.
    bool reachesPicture(qint64 count) const
    {
        return (pictureRow_ && x_ < columnsShown_) || laterRowsReachPicture(count);
    }

    // Passes over the next `count` pixels (no more than are left).
    void skip(qint64 count);

    void put(QRgb colour)
    {
        if (pictureRow_ && x_ < columnsShown_)
            pictureRow_[x_] = colour;
        --pixelsLeft_;
        if (++x_ == width_) {
            x_ = 0;
            ++row_;
            startRow();
        }
    }

private:
    // The rows of one pass: `rows` rows given from the data's row `firstRow` on, the frame's
    // rows start, start + step, ...; a frame that is not interlaced is one pass.
    struct Pass {
        int firstRow = 0;
        int rows = 0;
        int start = 0;
        int step = 1;
    };
    static std::array<Pass, 4> passesOf(int height, bool interlaced);

    // Whether any of the next `count` pixels that lie on rows after the current one falls on
    // the picture.
    bool laterRowsReachPicture(qint64 count) const;

    // The frame row of the data's row `row`; the frame's height past its last.
    int frameRow(int row) const;
    // Whether any of the data's rows `from` to `to` lies on the picture.
    bool anyRowShown(qint64 from, qint64 to) const;
    void startRow();

    QImage& picture_;
    const int left_;
    const int top_;
    const int width_;
    const int height_;
    const int columnsShown_; // of the frame's columns, from its left, those on the picture
    const int rowsShown_;    // of its rows, from its top
    const std::array<Pass, 4> passes_;
    qint64 pixelsLeft_;
    int row_ = 0; // in the order the data give the rows
    int x_ = 0;   // from the frame's left
    QRgb* pictureRow_ = nullptr; // the picture's pixel under the frame's left on the current row
};
