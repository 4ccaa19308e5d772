#include "raster/SegmentRaster.h"

#include "raster/RowTeam.h"
#include "raster/WideSegmentRows.h"

#include <algorithm>

namespace {

// A batch paints every row of the picture: a tall picture's rows are worth sharing out.
constexpr RowTeam::Sharing kBatchSharing{256, 64};

// One row painted so that each pixel takes the colour of the last span that covers it, while
// the spans come last first: a pixel is painted by the first span that reaches it and never
// again. What is painted stays one run of pixels as long as each span overlaps or touches it.
class LastSpanWins {
public:
    LastSpanWins(std::uint32_t* row, int width)
        : row_(row), lastColumn_(width - 1)
    {
    }

    // Paints what the span adds; false, painting nothing, when the span lands apart from
    // what is painted: the row then has to be painted span by span.
    bool paint(RowSpan span, std::uint32_t pixel) { return paint(span.lo, span.hi, pixel); }
    bool paint(std::int64_t from, std::int64_t to, std::uint32_t pixel)
    {
        const auto lo = static_cast<std::int32_t>(std::clamp<std::int64_t>(from, 0, lastColumn_ + 1));
        const auto hi = static_cast<std::int32_t>(std::clamp<std::int64_t>(to, -1, lastColumn_));
        if (lo > hi)
            return true;
        if (left_ > right_) {
            fill(lo, hi, pixel);
            left_ = lo;
            right_ = hi;
            return true;
        }
        if (hi < left_ - 1 || lo > right_ + 1)
            return false;
        if (lo < left_) {
            fill(lo, left_ - 1, pixel);
            left_ = lo;
        }
        if (hi > right_) {
            fill(right_ + 1, hi, pixel);
            right_ = hi;
        }
        return true;
    }

private:
    void fill(std::int32_t from, std::int32_t to, std::uint32_t pixel)
    {
        for (std::int32_t x = from; x <= to; ++x)
            row_[x] = pixel;
    }

    std::uint32_t* row_;
    std::int32_t lastColumn_;
    std::int32_t left_ = 0;
    std::int32_t right_ = -1;
};

// Segments one after the other in one colour, first..last: in the rows joinedFirst to
// joinedLast their spans join into one run from the span of one end segment to the span of
// the other, so a row needs only those two. A gradient's bands come so: each a little further
// on than the one before, overlapping it, in runs of one colour.
struct Chain {
    std::uint32_t first;
    std::uint32_t last;
    std::uint32_t pixel;
    bool rightwards; // each segment's span lies right of the one before it, else left
    int joinedFirst;
    int joinedLast;
    int top;    // the rows any segment of the chain reaches
    int bottom;
    // The left side of the segment the run starts with and the right side of the one it ends
    // with, copied here for the rows where the spans join (row y at y - their shape's first
    // row): a row reads them for every chain it crosses, and the segments' own edges lie
    // apart in memory.
    RowBound left;
    RowBound right;
    int leftOrigin = 0;
    int rightOrigin = 0;

    // The segments whose spans bound the joined run on the left and on the right.
    std::uint32_t leftEnd() const { return rightwards ? first : last; }
    std::uint32_t rightEnd() const { return rightwards ? last : first; }
};

// In row y, segment b's span lies to the right of a's (or to the left), both spans run from
// the ceiling of the left side to the floor of the right, and they overlap or touch: their
// union runs from a's left end to b's right end (or from b's left end to a's right end).
bool followsOn(const SegmentEdges& a, const SegmentEdges& b, bool rightwards, int y)
{
    const RowBound::Fixed aLeft = a.leftSide(y);
    const RowBound::Fixed aRight = a.rightSide(y);
    const RowBound::Fixed bLeft = b.leftSide(y);
    const RowBound::Fixed bRight = b.rightSide(y);
    if (rightwards)
        return bLeft.low() >= aLeft.high() && bRight.low() >= aRight.high() && bLeft.high() <= aRight.low();
    return bLeft.high() <= aLeft.low() && bRight.high() <= aRight.low() && bRight.low() >= aLeft.high();
}

// Chains the segments: a segment joins the chain before it when it has that chain's colour
// and, over rows that keep most of the first segment's, follows on from the chain's last
// segment in the chain's direction. The sides move by the same amount from row to row, so following
// on in the first and the last of those rows is following on in all of them.
std::vector<Chain> chainSegments(const std::vector<PenSegment>& segments, const std::vector<SegmentEdges>& edges)
{
    std::vector<Chain> chains;
    for (std::uint32_t i = 0; i < segments.size(); ++i) {
        const SegmentEdges& next = edges[i];
        const WideSegmentRows& shape = next.shape();
        if (shape.lastRow() < shape.firstRow())
            continue;
        if (!chains.empty() && chains.back().pixel == segments[i].pixel && next.sidesFirst() <= next.sidesLast()) {
            Chain& chain = chains.back();
            const SegmentEdges& before = edges[chain.last];
            const bool alone = chain.first == chain.last;
            const int from = std::max(alone ? before.sidesFirst() : chain.joinedFirst, next.sidesFirst());
            const int to = std::min(alone ? before.sidesLast() : chain.joinedLast, next.sidesLast());
            const SegmentEdges& start = edges[chain.first];
            const std::int64_t startRows = start.sidesLast() - start.sidesFirst() + 1;
            if (from <= to && 8 * (std::int64_t{to} - from + 1) >= 7 * startRows) {
                for (const bool rightwards : {true, false}) {
                    if (!alone && rightwards != chain.rightwards)
                        continue;
                    if (followsOn(before, next, rightwards, from) && followsOn(before, next, rightwards, to)) {
                        chain.last = i;
                        chain.rightwards = rightwards;
                        chain.joinedFirst = from;
                        chain.joinedLast = to;
                        chain.top = std::min(chain.top, shape.firstRow());
                        chain.bottom = std::max(chain.bottom, shape.lastRow());
                        break;
                    }
                }
                if (chain.last == i)
                    continue;
            }
        }
        chains.push_back({i, i, segments[i].pixel, true, 0, -1, shape.firstRow(), shape.lastRow(), {}, {}});
    }
    for (Chain& chain : chains) {
        const SegmentEdges& leftEnd = edges[chain.leftEnd()];
        const SegmentEdges& rightEnd = edges[chain.rightEnd()];
        chain.left = leftEnd.leftSideBound();
        chain.right = rightEnd.rightSideBound();
        chain.leftOrigin = leftEnd.shape().firstRow();
        chain.rightOrigin = rightEnd.shape().firstRow();
    }
    return chains;
}

// Row y painted with the active chains (in drawing order): each pixel takes the colour of the
// last segment that covers it.
void paintRow(const PixelRows& rows, int y, const std::vector<std::uint32_t>& active, const std::vector<Chain>& chains,
              const std::vector<SegmentEdges>& edges)
{
    // The last chain first, and in a chain the last segment first.
    LastSpanWins painter(rows.row(y), rows.width());
    bool apart = false;
    for (auto c = active.rbegin(); c != active.rend() && !apart; ++c) {
        const Chain& chain = chains[*c];
        if (y >= chain.joinedFirst && y <= chain.joinedLast) {
            const RowBound::Fixed left = chain.left.at(y - chain.leftOrigin);
            const RowBound::Fixed right = chain.right.at(y - chain.rightOrigin);
            const std::int64_t lo = left.sure() ? left.ceil() : edges[chain.leftEnd()].sidesLo(y);
            const std::int64_t hi = right.sure() ? right.floor() : edges[chain.rightEnd()].sidesHi(y);
            apart = !painter.paint(lo, hi, chain.pixel);
            continue;
        }
        for (std::uint32_t i = chain.last + 1; i-- > chain.first && !apart;)
            if (edges[i].reaches(y))
                apart = !painter.paint(edges[i].span(y), chain.pixel);
    }
    // A row whose spans did not join up is painted again, every span in order.
    if (apart)
        for (const std::uint32_t c : active)
            for (std::uint32_t i = chains[c].first; i <= chains[c].last; ++i)
                if (edges[i].reaches(y)) {
                    const RowSpan span = edges[i].span(y);
                    rows.fillSpan(y, span.lo, span.hi, chains[c].pixel);
                }
}

} // namespace

void drawWideSegmentsByRows(const PixelRows& rows, const PenShape& pen, const std::vector<PenSegment>& segments)
{
    std::vector<SegmentEdges> edges;
    edges.reserve(segments.size());
    for (const PenSegment& s : segments)
        edges.emplace_back(rows, pen, s.x1, s.y1, s.x2, s.y2);
    const std::vector<Chain> chains = chainSegments(segments, edges);

    // The chains in the order of the row they first reach (and in drawing order among those),
    // and how many stop at each row.
    std::vector<std::uint32_t> byTop(chains.size());
    for (std::uint32_t c = 0; c < chains.size(); ++c)
        byTop[c] = c;
    std::stable_sort(byTop.begin(), byTop.end(), [&](std::uint32_t a, std::uint32_t b) { return chains[a].top < chains[b].top; });
    std::vector<int> stoppingAt(static_cast<size_t>(std::max(rows.height(), 0)));
    for (const Chain& chain : chains)
        ++stoppingAt[static_cast<size_t>(chain.bottom)];

    // Rows first..last, each painted on its own: the bands of rows are shared out among the
    // cores, each band starting from the chains that reach its first row.
    const auto paintRows = [&](int first, int last) {
        // The chains that reach the current row, kept in their drawing order.
        std::vector<std::uint32_t> active;
        for (std::uint32_t c = 0; c < chains.size(); ++c)
            if (chains[c].top < first && chains[c].bottom >= first)
                active.push_back(c);
        auto nextStarting = std::lower_bound(byTop.begin(), byTop.end(), first,
                                             [&](std::uint32_t c, int row) { return chains[c].top < row; });
        for (int y = first; y <= last; ++y) {
            if (nextStarting != byTop.end() && chains[*nextStarting].top == y) {
                const auto middle = static_cast<std::ptrdiff_t>(active.size());
                for (; nextStarting != byTop.end() && chains[*nextStarting].top == y; ++nextStarting)
                    active.push_back(*nextStarting);
                std::inplace_merge(active.begin(), active.begin() + middle, active.end());
            }
            paintRow(rows, y, active, chains, edges);
            if (stoppingAt[static_cast<size_t>(y)] > 0)
                std::erase_if(active, [&](std::uint32_t c) { return chains[c].bottom <= y; });
        }
    };
    RowTeam::shared().paintRows(0, rows.height() - 1, kBatchSharing, paintRows);
}
