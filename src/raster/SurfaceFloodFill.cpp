#include "raster/Surface.h"

#include "raster/PixelMemory.h"
#include "raster/PixelRows.h"
#include "raster/VectorLoop.h"

#include <algorithm>
#include <cstdint>
#include <cstring>
#include <limits>
#include <vector>

namespace {

// Colours compare on red, green and blue; the fourth byte of an RGB32 pixel plays no part.
constexpr std::uint32_t kColourBits = 0x00FFFFFFu;
constexpr std::uint64_t kPairColourBits = 0x00FFFFFF00FFFFFFull;
constexpr std::uint64_t kPairCarry = 0x0100000001000000ull;

// Row scans that compare eight pixels at a time as four 64-bit pairs.
class RowMatcher {
public:
    explicit RowMatcher(std::uint32_t colour)
        : colour_(colour & kColourBits), pair_(colour_ | (static_cast<std::uint64_t>(colour_) << 32))
    {
    }

    bool matches(std::uint32_t pixel) const { return ((pixel ^ colour_) & kColourBits) == 0; }

    // First x in [x, end) whose pixel differs; end when there is none.
    int endOfRun(const std::uint32_t* row, int x, int end) const
    {
        for (; x + 8 <= end; x += 8) {
            if (differences(row + x, 0) | differences(row + x, 1) | differences(row + x, 2) | differences(row + x, 3))
                break;
        }
        while (x < end && matches(row[x]))
            ++x;
        return x;
    }

    // First x of the run of matching pixels that ends just before `x`, not below `begin`.
    int startOfRun(const std::uint32_t* row, int x, int begin) const
    {
        for (; x - 8 >= begin; x -= 8) {
            const std::uint32_t* block = row + x - 8;
            if (differences(block, 0) | differences(block, 1) | differences(block, 2) | differences(block, 3))
                break;
        }
        while (x > begin && matches(row[x - 1]))
            --x;
        return x;
    }

    // First x in [x, end) whose pixel matches; end when there is none.
    int nextMatch(const std::uint32_t* row, int x, int end) const
    {
        for (; x + 8 <= end; x += 8) {
            // A pixel's difference is below 2^24; adding 2^24 - 1 carries into bit 24 unless it is zero.
            const std::uint64_t carries = (differences(row + x, 0) + kPairColourBits)
                & (differences(row + x, 1) + kPairColourBits)
                & (differences(row + x, 2) + kPairColourBits)
                & (differences(row + x, 3) + kPairColourBits);
            if ((carries & kPairCarry) != kPairCarry)
                break;
        }
        while (x < end && !matches(row[x]))
            ++x;
        return x;
    }

private:
    std::uint64_t differences(const std::uint32_t* pixels, int pair) const
    {
        std::uint64_t two;
        std::memcpy(&two, pixels + 2 * pair, sizeof two);
        return (two ^ pair_) & kPairColourBits;
    }

    std::uint32_t colour_;
    std::uint64_t pair_;
};

// A run [left, right] just filled in row y - direction; row y is to be searched under it.
struct Segment {
    int y;
    int left;
    int right;
    int direction;
};

// Each of `count` pixels that is `from` becomes `to`.
TARNWICK_VECTOR_LOOP void replace(std::uint32_t* __restrict pixels, size_t count, std::uint32_t from, std::uint32_t to)
{
    for (size_t i = 0; i < count; ++i)
        pixels[i] = pixels[i] == from ? to : pixels[i];
}

// The pixels a fill has written until it is done. They carry the fill colour with the fourth
// byte clear, which no pixel of an RGB32 picture has otherwise (it is 0xFF there), so that
// the fill can finish them in the end or, refused halfway, put the old pixel back; and each
// row keeps the span they lie in.
class FilledPixels {
public:
    FilledPixels(std::uint32_t fill, std::uint32_t old)
        : fill_(fill), old_(old), mark_(fill & kColourBits)
    {
    }

    // Room for the spans of `height` rows; false when the memory cannot be had.
    bool reserve(int height)
    {
        const auto rows = static_cast<size_t>(height);
        if (!reserveItems(left_, rows) || !reserveItems(right_, rows))
            return false;
        left_.assign(rows, std::numeric_limits<int>::max());
        right_.assign(rows, -1);
        return true;
    }

    std::uint32_t mark() const { return mark_; }

    void filled(int y, int left, int right)
    {
        const auto row = static_cast<size_t>(y);
        left_[row] = std::min(left_[row], left);
        right_[row] = std::max(right_[row], right);
        top_ = std::min(top_, y);
        bottom_ = std::max(bottom_, y);
    }

    // The filled pixels take the fill colour.
    void finish(const PixelRows& rows) const { replaceMarks(rows, fill_); }
    // The filled pixels take the old pixel back.
    void undo(const PixelRows& rows) const { replaceMarks(rows, old_); }

private:
    void replaceMarks(const PixelRows& rows, std::uint32_t pixel) const
    {
        for (int y = top_; y <= bottom_; ++y) {
            const auto at = static_cast<size_t>(y);
            if (left_[at] <= right_[at])
                replace(rows.row(y) + left_[at], static_cast<size_t>(right_[at] - left_[at] + 1), mark_, pixel);
        }
    }

    std::uint32_t fill_;
    std::uint32_t old_;
    std::uint32_t mark_;
    std::vector<int> left_;
    std::vector<int> right_;
    int top_ = std::numeric_limits<int>::max();
    int bottom_ = -1;
};

} // namespace

// A span fill: each run found is filled once, and the row it came from is searched again only
// where the run reaches past the run that led to it, so no filled span is scanned twice.
bool Surface::FloodFill(int x, int y, ColorValue color)
{
    if (!contains(x, y))
        return true;
    const std::uint32_t fill = toQRgb(color);
    const std::uint32_t start = reinterpret_cast<const std::uint32_t*>(image_.constScanLine(y))[x];
    const RowMatcher old(start);
    if (old.matches(fill))
        return true;

    FilledPixels filled(fill, start);
    std::vector<Segment> pending;
    if (!filled.reserve(image_.height()) || !reserveItems(pending, 256))
        return false;
    // Rows are handed to a watching snapshot one by one, as the fill reaches them.
    const PixelRows rows = rowsForWriting(y, y);
    const int width = rows.width();
    const int height = rows.height();
    const std::uint32_t mark = filled.mark();
    bool roomy = true; // the pending spans had the memory they asked for
    const auto push = [&](int row, int left, int right, int direction) {
        if (row < 0 || row >= height)
            return;
        if (pending.size() == pending.capacity() && !reserveItems(pending, pending.capacity() * 2)) {
            roomy = false;
            return;
        }
        pending.push_back({row, left, right, direction});
    };
    const auto fillRun = [&](std::uint32_t* row, int rowIndex, int left, int right) {
        std::fill(row + left, row + right + 1, mark);
        filled.filled(rowIndex, left, right);
    };

    std::uint32_t* seedRow = rows.row(y);
    const int seedLeft = old.startOfRun(seedRow, x, 0);
    const int seedRight = old.endOfRun(seedRow, x, width) - 1;
    fillRun(seedRow, y, seedLeft, seedRight);
    push(y + 1, seedLeft, seedRight, 1);
    push(y - 1, seedLeft, seedRight, -1);

    while (roomy && !pending.empty()) {
        const Segment s = pending.back();
        pending.pop_back();
        std::uint32_t* row = rows.row(s.y);
        int at = s.left;
        if (old.matches(row[at])) {
            // Only the first run can reach left of the parent run.
            const int left = old.startOfRun(row, at, 0);
            const int right = old.endOfRun(row, at + 1, width) - 1;
            rowsAboutToChange(s.y, s.y);
            fillRun(row, s.y, left, right);
            push(s.y + s.direction, left, right, s.direction);
            if (left < s.left)
                push(s.y - s.direction, left, s.left - 1, -s.direction);
            if (right > s.right)
                push(s.y - s.direction, s.right + 1, right, -s.direction);
            at = right + 2;
        }
        while (at <= s.right) {
            at = old.nextMatch(row, at, s.right + 1);
            if (at > s.right)
                break;
            const int right = old.endOfRun(row, at + 1, width) - 1;
            rowsAboutToChange(s.y, s.y);
            fillRun(row, s.y, at, right);
            push(s.y + s.direction, at, right, s.direction);
            if (right > s.right)
                push(s.y - s.direction, s.right + 1, right, -s.direction);
            at = right + 2;
        }
    }
    if (!roomy) {
        filled.undo(rows);
        return false;
    }
    filled.finish(rows);
    return true;
}
