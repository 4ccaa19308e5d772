#include "raster/Surface.h"

#include "raster/PenShape.h"
#include "raster/PixelRows.h"

#include <algorithm>
#include <array>
#include <cstdint>
#include <vector>

namespace {

struct Span {
    std::int64_t left = 0;
    std::int64_t right = -1;
    bool empty() const { return left > right; }
};

// The ellipse inscribed in a box, right and bottom exclusive. A pixel is inside when its
// centre lies in the ellipse. In half pixels from the box's centre, pixel (x, y) sits at
// u = 2 (x - left) + 1 - W, v = 2 (y - top) + 1 - H, and is inside when
// u² H² + v² W² <= W² H²: exact, and symmetric about both axes of the box.
class EllipseRows {
public:
    EllipseRows(std::int64_t left, std::int64_t top, std::int64_t right, std::int64_t bottom)
        : left_(left), top_(top), bottom_(bottom), width_(right - left), height_(bottom - top)
    {
    }

    Span inside(std::int64_t y) const
    {
        if (y < top_ || y >= bottom_)
            return {};
        const std::int64_t v = 2 * (y - top_) + 1 - height_;
        std::int64_t s = static_cast<std::int64_t>(integerSqrt(largestSquareOfU(v)));
        if ((s + width_ + 1) % 2 != 0)
            --s; // u has the parity of W + 1
        if (s < 0)
            return {};
        return {left_ + (width_ - 1 - s) / 2, left_ + (width_ - 1 + s) / 2};
    }

    // The inside pixels of row y that have a 4-neighbour outside: none, one or two runs.
    int outline(std::int64_t y, std::array<Span, 2>& runs) const
    {
        const Span row = inside(y);
        if (row.empty())
            return 0;
        const Span above = inside(y - 1);
        const Span below = inside(y + 1);
        Span interior{std::max({row.left + 1, above.left, below.left}), std::min({row.right - 1, above.right, below.right})};
        if (above.empty() || below.empty() || interior.empty()) {
            runs[0] = row;
            return 1;
        }
        runs[0] = {row.left, interior.left - 1};
        runs[1] = {interior.right + 1, row.right};
        return 2;
    }

private:
    // floor(W² (H² - v²) / H²), the bound on u² in a row.
    std::uint64_t largestSquareOfU(std::int64_t v) const
    {
        constexpr std::int64_t exactLimit = std::int64_t(1) << 31;
        if (width_ <= exactLimit && height_ <= exactLimit) {
            using Wide = unsigned __int128;
            const Wide w2 = static_cast<Wide>(width_) * static_cast<Wide>(width_);
            const Wide h2 = static_cast<Wide>(height_) * static_cast<Wide>(height_);
            const Wide v2 = static_cast<Wide>(v * v);
            return static_cast<std::uint64_t>(w2 * (h2 - v2) / h2);
        }
        const long double w = static_cast<long double>(width_);
        const long double ratio = static_cast<long double>(v) / static_cast<long double>(height_);
        return static_cast<std::uint64_t>(w * w * (1.0L - ratio * ratio));
    }

    std::int64_t left_;
    std::int64_t top_;
    std::int64_t bottom_;
    std::int64_t width_;
    std::int64_t height_;
};

// Stamps the pen on every outline pixel: each picture row gets the union of the outline runs
// of the rows the pen reaches from, widened by the pen's extent at that distance.
void stampOutline(const PixelRows& rows, const EllipseRows& shape, std::int64_t top, std::int64_t bottom,
                  const PenShape& pen, std::uint32_t pixel)
{
    const std::int64_t firstOutline = std::max<std::int64_t>(top, -pen.lastRow());
    const std::int64_t lastOutline = std::min<std::int64_t>(bottom - 1, rows.height() - 1 - pen.firstRow());
    if (firstOutline > lastOutline)
        return;
    std::vector<std::array<Span, 2>> runs(static_cast<size_t>(lastOutline - firstOutline + 1));
    std::vector<int> runCount(runs.size());
    for (std::int64_t y = firstOutline; y <= lastOutline; ++y) {
        const auto i = static_cast<size_t>(y - firstOutline);
        runCount[i] = shape.outline(y, runs[i]);
    }

    std::vector<Span> covered;
    const std::int64_t firstRow = std::max<std::int64_t>(0, firstOutline + pen.firstRow());
    const std::int64_t lastRow = std::min<std::int64_t>(rows.height() - 1, lastOutline + pen.lastRow());
    for (std::int64_t y = firstRow; y <= lastRow; ++y) {
        covered.clear();
        for (int dy = pen.firstRow(); dy <= pen.lastRow(); ++dy) {
            const std::int64_t from = y - dy;
            if (from < firstOutline || from > lastOutline)
                continue;
            const auto i = static_cast<size_t>(from - firstOutline);
            for (int k = 0; k < runCount[i]; ++k)
                covered.push_back({runs[i][k].left + pen.left(dy), runs[i][k].right + pen.right(dy)});
        }
        std::sort(covered.begin(), covered.end(), [](const Span& a, const Span& b) { return a.left < b.left; });
        Span merged;
        for (const Span& span : covered) {
            if (!merged.empty() && span.left <= merged.right + 1) {
                merged.right = std::max(merged.right, span.right);
                continue;
            }
            rows.fillSpan(static_cast<int>(y), merged.left, merged.right, pixel);
            merged = span;
        }
        rows.fillSpan(static_cast<int>(y), merged.left, merged.right, pixel);
    }
}

} // namespace

void Surface::Ellipse(int left, int top, int right, int bottom)
{
    if (right <= left || bottom <= top)
        return;
    const EllipseRows shape(left, top, right, bottom);
    // The outline's pen reaches up to its width past the box.
    const PixelRows rows = rowsForWriting(static_cast<std::int64_t>(top) - drawWidth_,
                                          static_cast<std::int64_t>(bottom) + drawWidth_);
    const std::int64_t firstRow = std::max(top, 0);
    const std::int64_t lastRow = std::min<std::int64_t>(static_cast<std::int64_t>(bottom) - 1, rows.height() - 1);
    if (FillStyle == 0) {
        const std::uint32_t fill = toQRgb(FillColor);
        for (std::int64_t y = firstRow; y <= lastRow; ++y) {
            const Span row = shape.inside(y);
            rows.fillSpan(static_cast<int>(y), row.left, row.right, fill);
        }
    }
    const std::uint32_t pen = toQRgb(ForeColor);
    if (drawWidth_ > 1) {
        stampOutline(rows, shape, top, bottom, PenShape(drawWidth_), pen);
        return;
    }
    std::array<Span, 2> runs;
    for (std::int64_t y = firstRow; y <= lastRow; ++y) {
        const int count = shape.outline(y, runs);
        for (int k = 0; k < count; ++k)
            rows.fillSpan(static_cast<int>(y), runs[k].left, runs[k].right, pen);
    }
}
