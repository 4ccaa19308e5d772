#include "raster/Surface.h"

#include "raster/PixelRows.h"

#include <algorithm>
#include <cstdint>
#include <cstring>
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

} // namespace

// A span fill: each run found is filled once, and the row it came from is searched again only
// where the run reaches past the run that led to it, so no filled span is scanned twice.
void Surface::FloodFill(int x, int y, ColorValue color)
{
    if (!contains(x, y))
        return;
    const std::uint32_t fill = toQRgb(color);
    const std::uint32_t start = reinterpret_cast<const std::uint32_t*>(image_.constScanLine(y))[x];
    const RowMatcher old(start);
    if (old.matches(fill))
        return;

    // Rows are handed to a watching snapshot one by one, as the fill reaches them.
    const PixelRows rows = rowsForWriting(y, y);
    const int width = rows.width();
    const int height = rows.height();
    std::vector<Segment> pending;
    pending.reserve(256);
    const auto push = [&](int row, int left, int right, int direction) {
        if (row >= 0 && row < height)
            pending.push_back({row, left, right, direction});
    };

    std::uint32_t* seedRow = rows.row(y);
    const int seedLeft = old.startOfRun(seedRow, x, 0);
    const int seedRight = old.endOfRun(seedRow, x, width) - 1;
    std::fill(seedRow + seedLeft, seedRow + seedRight + 1, fill);
    push(y + 1, seedLeft, seedRight, 1);
    push(y - 1, seedLeft, seedRight, -1);

    while (!pending.empty()) {
        const Segment s = pending.back();
        pending.pop_back();
        std::uint32_t* row = rows.row(s.y);
        int at = s.left;
        if (old.matches(row[at])) {
            // Only the first run can reach left of the parent run.
            const int left = old.startOfRun(row, at, 0);
            const int right = old.endOfRun(row, at + 1, width) - 1;
            rowsAboutToChange(s.y, s.y);
            std::fill(row + left, row + right + 1, fill);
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
            std::fill(row + at, row + right + 1, fill);
            push(s.y + s.direction, at, right, s.direction);
            if (right > s.right)
                push(s.y - s.direction, s.right + 1, right, -s.direction);
            at = right + 2;
        }
    }
}
