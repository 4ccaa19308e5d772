#include "raster/Surface.h"

#include "raster/PixelRows.h"
#include "raster/VectorLoop.h"

#include <algorithm>
#include <cstdint>
#include <cstring>
#include <vector>

namespace {

// The part [first, last) of a block of `length` cells starting at `start` in both pictures
// whose cells lie inside both: destination cell start + i, source cell source + i.
struct Overlap {
    std::int64_t first;
    std::int64_t last;
    bool empty() const { return first >= last; }
};

Overlap overlap(std::int64_t length, std::int64_t start, std::int64_t destinationSize,
                std::int64_t source, std::int64_t sourceSize)
{
    return {std::max<std::int64_t>({0, -start, -source}),
            std::min<std::int64_t>({length, destinationSize - start, sourceSize - source})};
}

// Source cell of destination cell i when `sourceLength` cells stretch onto `length`:
// floor((i + 0.5) * sourceLength / length).
std::int64_t stretchedIndex(std::int64_t i, std::int64_t sourceLength, std::int64_t length)
{
    return static_cast<std::int64_t>((static_cast<__int128>(2 * i + 1) * sourceLength) / (2 * length));
}

// Destination pixels copied by one fixed-length inner loop, which the compiler turns into
// vector code at any optimisation level that vectorizes.
constexpr size_t kBlock = 16;

// to[i] = from[i * step] for i < count: the row of a shrink by the whole factor `step`.
template <size_t Step>
TARNWICK_VECTOR_LOOP void copyEvery(std::uint32_t* __restrict to, const std::uint32_t* __restrict from, size_t count)
{
    size_t i = 0;
    for (; i + kBlock <= count; i += kBlock)
        for (size_t k = 0; k < kBlock; ++k)
            to[i + k] = from[(i + k) * Step];
    for (; i < count; ++i)
        to[i] = from[i * Step];
}

void copyEvery(std::uint32_t* __restrict to, const std::uint32_t* __restrict from, size_t count, size_t step)
{
    switch (step) {
    case 1: std::memcpy(to, from, count * 4); return;
    case 2: copyEvery<2>(to, from, count); return;
    case 3: copyEvery<3>(to, from, count); return;
    case 4: copyEvery<4>(to, from, count); return;
    default:
        for (size_t i = 0; i < count; ++i)
            to[i] = from[i * step];
    }
}

} // namespace

void Surface::BitBlt(Surface& dst, int dx, int dy, int w, int h, const Surface& src, int sx, int sy)
{
    if (w <= 0 || h <= 0)
        return;
    const Overlap cols = overlap(w, dx, dst.width(), sx, src.width());
    const Overlap rowsRange = overlap(h, dy, dst.height(), sy, src.height());
    if (cols.empty() || rowsRange.empty())
        return;

    // The destination is detached first, so a source that shares its pixels keeps them.
    const PixelRows target = dst.rowsForWriting(dy + rowsRange.first, dy + rowsRange.last - 1);
    const QImage& source = src.image_;
    const bool samePicture = &dst == &src;
    const auto bytes = static_cast<size_t>(cols.last - cols.first) * 4;
    const auto copyRow = [&](std::int64_t i) {
        std::uint32_t* to = target.row(static_cast<int>(dy + i)) + dx + cols.first;
        const auto* from = samePicture
            ? target.row(static_cast<int>(sy + i)) + sx + cols.first
            : reinterpret_cast<const std::uint32_t*>(source.constScanLine(static_cast<int>(sy + i))) + sx + cols.first;
        std::memmove(to, from, bytes);
    };
    // On one picture, rows are copied in the order that reads every source row before it is overwritten.
    if (samePicture && dy > sy) {
        for (std::int64_t i = rowsRange.last - 1; i >= rowsRange.first; --i)
            copyRow(i);
    } else {
        for (std::int64_t i = rowsRange.first; i < rowsRange.last; ++i)
            copyRow(i);
    }
}

void Surface::StretchBlt(Surface& dst, int dx, int dy, int dw, int dh,
                         const Surface& src, int sx, int sy, int sw, int sh)
{
    if (dw <= 0 || dh <= 0 || sw <= 0 || sh <= 0)
        return;

    // Destination cells on the destination whose source cell lies on the source; the mapping
    // is monotonic, so those are one range on each axis.
    const auto visible = [](std::int64_t length, std::int64_t start, std::int64_t size,
                            std::int64_t sourceLength, std::int64_t sourceStart, std::int64_t sourceSize) {
        Overlap range{std::max<std::int64_t>(0, -start), std::min<std::int64_t>(length, size - start)};
        while (!range.empty() && sourceStart + stretchedIndex(range.first, sourceLength, length) < 0)
            ++range.first;
        while (!range.empty() && sourceStart + stretchedIndex(range.last - 1, sourceLength, length) >= sourceSize)
            --range.last;
        return range;
    };
    const Overlap cols = visible(dw, dx, dst.width(), sw, sx, src.width());
    const Overlap rowsRange = visible(dh, dy, dst.height(), sh, sy, src.height());
    if (cols.empty() || rowsRange.empty())
        return;

    // Holding the source's pixels makes a stretch of a surface onto itself read the old picture.
    const QImage source = src.image_;
    const PixelRows target = dst.rowsForWriting(dy + rowsRange.first, dy + rowsRange.last - 1);

    // Shrinking by a whole factor k (k = 1 copies) takes every k-th source column: the
    // source cell of i is k i + k / 2. Other ratios look each column up in a table.
    const auto count = static_cast<size_t>(cols.last - cols.first);
    const bool wholeStep = sw % dw == 0;
    const auto step = static_cast<size_t>(sw / dw);
    const std::int64_t firstColumn = sx + stretchedIndex(cols.first, sw, dw);
    std::vector<std::int32_t> sourceColumn;
    if (!wholeStep) {
        sourceColumn.resize(count);
        for (std::int64_t i = cols.first; i < cols.last; ++i)
            sourceColumn[static_cast<size_t>(i - cols.first)] = static_cast<std::int32_t>(sx + stretchedIndex(i, sw, dw));
    }

    const std::uint32_t* previousRow = nullptr;
    std::int64_t previousSourceRow = -1;
    for (std::int64_t j = rowsRange.first; j < rowsRange.last; ++j) {
        const std::int64_t sourceRow = sy + stretchedIndex(j, sh, dh);
        std::uint32_t* to = target.row(static_cast<int>(dy + j)) + dx + cols.first;
        if (sourceRow == previousSourceRow) {
            std::memcpy(to, previousRow, count * 4);
        } else {
            const auto* from = reinterpret_cast<const std::uint32_t*>(source.constScanLine(static_cast<int>(sourceRow)));
            if (wholeStep) {
                copyEvery(to, from + firstColumn, count, step);
            } else {
                const std::int32_t* column = sourceColumn.data();
                for (size_t i = 0; i < count; ++i)
                    to[i] = from[column[i]];
            }
        }
        previousRow = to;
        previousSourceRow = sourceRow;
    }
}
