/*
 * Places a GIF frame's decoded pixels on the picture in data order. The constructor clips the
 * frame once, into counts of shown columns and rows, and builds the pass table that maps each data
 * row to a frame row. When put or skip moves to another row, startRow looks up that row's picture
 * pointer, or none when it is off the picture.
 */
#include "raster/GifFramePlacer.h"

#include <algorithm>

namespace {

constexpr std::array<int, 4> InterlacedStart {0, 4, 2, 1};
constexpr std::array<int, 4> InterlacedStep {8, 8, 4, 2};

} // namespace

FramePlacer::FramePlacer(QImage& picture, const QRect& frame, bool interlaced)
    : picture_(picture)
    , left_(frame.left())
    , top_(frame.top())
    , width_(frame.width())
    , height_(frame.height())
    , columnsShown_(std::clamp(picture.width() - frame.left(), 0, frame.width()))
    , rowsShown_(std::clamp(picture.height() - frame.top(), 0, frame.height()))
    , passes_(passesOf(frame.height(), interlaced))
    , pixelsLeft_(qint64(frame.width()) * frame.height())
{
    startRow();
}

// Each of those rows begins at the frame's left, which is on the picture when any column is.
bool FramePlacer::laterRowsReachPicture(qint64 count) const
{
    if (columnsShown_ == 0)
        return false;
    // With width 10, x_ 7 and count 5, (7 + 4) / 10 = 1, so the pixels reach one row past the
    // current one.
    const qint64 lastRow = row_ + (x_ + count - 1) / width_;
    return lastRow > row_ && anyRowShown(row_ + 1, lastRow);
}

void FramePlacer::skip(qint64 count)
{
    pixelsLeft_ -= count;
    const qint64 column = x_ + count;
    x_ = int(column % width_);
    // The row pointer is looked up again only when the pixels cross into another row.
    if (column >= width_) {
        row_ += int(column / width_);
        startRow();
    }
}

std::array<FramePlacer::Pass, 4> FramePlacer::passesOf(int height, bool interlaced)
{
    std::array<Pass, 4> passes {};
    if (!interlaced) {
        passes[0] = {0, height, 0, 1};
        return passes;
    }
    int firstRow = 0;
    for (size_t pass = 0; pass < passes.size(); ++pass) {
        const int start = InterlacedStart[pass];
        const int step = InterlacedStep[pass];
        // For height 10 the passes hold 2, 1, 2 and 5 rows, starting at data rows 0, 2, 3 and 5.
        const int rows = std::max(0, (height - start + step - 1) / step);
        passes[pass] = {firstRow, rows, start, step};
        firstRow += rows;
    }
    return passes;
}

int FramePlacer::frameRow(int row) const
{
    for (const Pass& pass : passes_)
        if (row < pass.firstRow + pass.rows)
            return pass.start + (row - pass.firstRow) * pass.step;
    // The height is never below rowsShown_, so a row past the last gets no picture row in
    // startRow.
    return height_;
}

// Within a pass the frame's rows grow, so the first of the rows asked for in each pass tells.
bool FramePlacer::anyRowShown(qint64 from, qint64 to) const
{
    for (const Pass& pass : passes_) {
        const qint64 first = std::max<qint64>(from, pass.firstRow);
        if (first <= std::min<qint64>(to, pass.firstRow + pass.rows - 1)
            && pass.start + (first - pass.firstRow) * pass.step < rowsShown_)
            return true;
    }
    return false;
}

void FramePlacer::startRow()
{
    const int y = frameRow(row_);
    pictureRow_ = y < rowsShown_ && columnsShown_ > 0 ? reinterpret_cast<QRgb*>(picture_.scanLine(top_ + y)) + left_
                                                      : nullptr;
}
