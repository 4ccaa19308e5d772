/*
 * Paints a wide segment row by row. ReferenceRows clips the segment's parameter range to the
 * picture grown by the pen radius plus one, finds the rows the result can reach, and for each row
 * unites the pen stamps at visible ends with that row's slice of the swept band.
 * referenceWideSegment then fills each span, clamped to the picture.
 */
#include "ReferenceLines.h"

#include "raster/PenShape.h"

#include <algorithm>
#include <cmath>
#include <limits>
#include <utility>

namespace {

class ReferenceRows {
public:
    ReferenceRows(const QImage& image, const PenShape& pen, std::int64_t x1, std::int64_t y1, std::int64_t x2,
                  std::int64_t y2)
        : pen_(&pen), x1_(x1), y1_(y1), x2_(x2), y2_(y2), r_(pen.width() / 2.0), width_(image.width())
    {
        // For even pen widths the band's axis moves half a pixel up and left, so the band lines up
        // with the pen's own stamp.
        const double shift = (pen.width() % 2 == 0) ? -0.5 : 0.0;
        ax_ = static_cast<double>(x1) + shift;
        ay_ = static_cast<double>(y1) + shift;
        dx_ = static_cast<double>(x2 - x1);
        dy_ = static_cast<double>(y2 - y1);
        lengthSquared_ = dx_ * dx_ + dy_ * dy_;

        const double margin = r_ + 1.0;
        const double minX = -margin;
        const double maxX = image.width() - 1 + margin;
        const double minY = -margin;
        const double maxY = image.height() - 1 + margin;
        // Liang–Barsky style clipping: each side narrows [t0_, t1_]. A direction parallel to a
        // side (p zero) rejects only when the start lies outside it.
        const auto clip = [&](double p, double q) {
            if (p == 0.0)
                return q >= 0.0;
            const double t = q / p;
            if (p < 0.0)
                t0_ = std::max(t0_, t);
            else
                t1_ = std::min(t1_, t);
            return t0_ <= t1_;
        };
        // A segment missing the grown picture leaves firstRow_ 0 and lastRow_ -1, so the fill loop
        // draws no row.
        if (!clip(-dx_, ax_ - minX) || !clip(dx_, maxX - ax_) || !clip(-dy_, ay_ - minY) || !clip(dy_, maxY - ay_))
            return;

        // An end gets a pen stamp only when clipping left it in place; a clipped end lies beyond
        // the margin, off the picture.
        startShown_ = t0_ == 0.0;
        endShown_ = t1_ == 1.0;
        length_ = std::sqrt(lengthSquared_);
        const double yFrom = std::min(ay_ + t0_ * dy_, ay_ + t1_ * dy_) - r_;
        const double yTo = std::max(ay_ + t0_ * dy_, ay_ + t1_ * dy_) + r_;
        // Example: radius 1.5 with clipped ends at y 10 and 20 gives yFrom 8.5 and yTo 21.5, so
        // rows 9 to 21, clamped to the picture.
        firstRow_ = static_cast<int>(std::max(0.0, std::ceil(yFrom)));
        lastRow_ = static_cast<int>(std::min(image.height() - 1.0, std::floor(yTo)));
    }

    int firstRow() const { return firstRow_; }
    int lastRow() const { return lastRow_; }

    bool span(int y, std::int64_t& lo, std::int64_t& hi) const
    {
        constexpr double infinity = std::numeric_limits<double>::infinity();
        double from = infinity;
        double to = -infinity;
        // Adds the pen's left and right edge for the pen row at this image row's offset from the
        // end point; rows outside the pen's height add nothing.
        const auto stamp = [&](std::int64_t px, std::int64_t py) {
            const std::int64_t offset = y - py;
            if (offset < pen_->firstRow() || offset > pen_->lastRow())
                return;
            from = std::min(from, static_cast<double>(px + pen_->left(static_cast<int>(offset))));
            to = std::max(to, static_cast<double>(px + pen_->right(static_cast<int>(offset))));
        };
        if (startShown_)
            stamp(x1_, y1_);
        if (endShown_)
            stamp(x2_, y2_);
        // A zero-length segment has no band; only the end stamps count.
        if (lengthSquared_ > 0.0) {
            const double t = y - ay_;
            double bandLo = -infinity;
            double bandHi = infinity;
            bool inside = true;
            if (dx_ != 0.0) {
                // Row pixels whose projection on the segment falls within the clipped range [t0_,
                // t1_]: solving (x−ax)·dx + t·dy = t·L² for x at both limits.
                double u0 = (t0_ * lengthSquared_ - t * dy_) / dx_;
                double u1 = (t1_ * lengthSquared_ - t * dy_) / dx_;
                if (dx_ < 0.0)
                    std::swap(u0, u1);
                bandLo = std::max(bandLo, ax_ + u0);
                bandHi = std::min(bandHi, ax_ + u1);
            } else {
                const double along = t * dy_;
                inside = along >= t0_ * lengthSquared_ && along <= t1_ * lengthSquared_;
            }
            if (dy_ != 0.0) {
                // Row pixels whose distance from the axis is at most r: |(x−ax)·dy − t·dx| ≤
                // r·length, solved for x.
                double v0 = (t * dx_ - r_ * length_) / dy_;
                double v1 = (t * dx_ + r_ * length_) / dy_;
                if (dy_ < 0.0)
                    std::swap(v0, v1);
                bandLo = std::max(bandLo, ax_ + v0);
                bandHi = std::min(bandHi, ax_ + v1);
            } else {
                // For a horizontal segment the whole clipped band covers a row only when that row
                // lies within the radius of the axis.
                inside = inside && std::abs(t) <= r_;
            }
            if (inside && bandLo <= bandHi) {
                // ceil and floor keep only the whole pixels lying inside the band.
                from = std::min(from, std::ceil(bandLo));
                to = std::max(to, std::floor(bandHi));
            }
        }
        if (from > to)
            return false;
        // Clamped to -1..width so the integer casts stay in range; the fill loop clamps further to
        // the picture.
        lo = static_cast<std::int64_t>(std::max(from, -1.0));
        hi = static_cast<std::int64_t>(std::min(to, static_cast<double>(width_)));
        return true;
    }

private:
    const PenShape* pen_;
    std::int64_t x1_;
    std::int64_t y1_;
    std::int64_t x2_;
    std::int64_t y2_;
    double r_;
    int width_;
    double ax_ = 0.0;
    double ay_ = 0.0;
    double dx_ = 0.0;
    double dy_ = 0.0;
    double lengthSquared_ = 0.0;
    double length_ = 0.0;
    double t0_ = 0.0;
    double t1_ = 1.0;
    bool startShown_ = false;
    bool endShown_ = false;
    int firstRow_ = 0;
    int lastRow_ = -1;
};

} // namespace

void referenceWideSegment(QImage& image, int penWidth, std::int64_t x1, std::int64_t y1, std::int64_t x2,
                          std::int64_t y2, std::uint32_t pixel)
{
    const PenShape pen(penWidth);
    const ReferenceRows rows(image, pen, x1, y1, x2, y2);
    std::int64_t lo = 0;
    std::int64_t hi = 0;
    for (int y = rows.firstRow(); y <= rows.lastRow(); ++y) {
        if (!rows.span(y, lo, hi))
            continue;
        // Reads the scan line as 32-bit pixels, as an RGB32 picture has.
        auto* row = reinterpret_cast<std::uint32_t*>(image.scanLine(y));
        for (std::int64_t x = std::max<std::int64_t>(lo, 0); x <= std::min<std::int64_t>(hi, image.width() - 1); ++x)
            row[x] = pixel;
    }
}
