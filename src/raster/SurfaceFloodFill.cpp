#include "raster/Surface.h"

#include "raster/PixelMemory.h"
#include "raster/PixelRows.h"
#include "raster/VectorLoop.h"

#include <algorithm>
#include <cstdint>
#include <cstring>
#include <functional>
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

// A run of pixels a fill wrote: row y, columns left..right.
struct Run {
    int y;
    int left;
    int right;
};

// Each of `count` pixels that is `from` becomes `to`.
TARNWICK_VECTOR_LOOP void replace(std::uint32_t* __restrict pixels, size_t count, std::uint32_t from, std::uint32_t to)
{
    for (size_t i = 0; i < count; ++i)
        pixels[i] = pixels[i] == from ? to : pixels[i];
}

// What a fill has written, so that a fill refused halfway puts every pixel back, and so that
// an undo snapshot can be shown the picture as it was before the fill is done.
//
// While the runs written are few, they are listed and written in the fill colour: a fill that
// is never refused pays for nothing more. A list longer than a share of the picture would cost
// more memory than it is worth: the runs listed are then marked instead, and so is every run
// after them, with the fill colour and the fourth byte clear, which no pixel of an RGB32
// picture has otherwise; each row keeps the span its marks lie in, and the marks take the
// fill colour when the fill is done.
class WrittenPixels {
public:
    WrittenPixels(const PixelRows& rows, std::uint32_t fill, std::uint32_t old)
        : rows_(rows)
        , fill_(fill)
        , old_(old)
        , mark_(fill & kColourBits)
        , mostListed_(std::max<qint64>(kFewestListedRuns, qint64(rows.width()) * rows.height() / kPixelsPerListedRun))
    {
    }

    // Room for the first runs; false when the memory cannot be had.
    bool start() { return reserveItems(runs_, kFirstRuns); }

    // The pixel to write the next run with.
    std::uint32_t paint() const { return marking_ ? mark_ : fill_; }

    // Notes the run about to be written with paint(); false when the memory for that cannot
    // be had (the run must not be written then). It may change paint().
    bool note(int y, int left, int right)
    {
        if (!marking_) {
            if (runs_.size() < runs_.capacity()) {
                runs_.push_back({y, left, right});
                return true;
            }
            const size_t more = runs_.capacity() * 2;
            if (qint64(more) <= mostListed_ && reserveItems(runs_, more)) {
                runs_.push_back({y, left, right});
                return true;
            }
            if (!startMarking())
                return false;
        }
        noteMarked(y, left, right);
        return true;
    }

    // Every pixel written takes its old colour back.
    void putBack() const
    {
        if (marking_)
            replaceMarks(old_);
        else
            for (const Run& run : runs_)
                fillRun(run, old_);
    }

    // The fill is done: the marks take the fill colour.
    void finish() const
    {
        if (marking_)
            replaceMarks(fill_);
    }

    // Hands `keep` each row written, showing it as it was before the fill, and writes it again.
    template <typename Keep>
    void showRowsAsTheyWere(Keep keep)
    {
        if (!marking_) {
            // A row may hold several runs: all are put back before any row is handed over.
            putBack();
            for (const Run& run : runs_) {
                keep(run.y);
                fillRun(run, fill_);
            }
            return;
        }
        forEachMarkedSpan([&](int y, std::uint32_t* span, size_t count) {
            std::copy(span, span + count, saved_.data());
            replace(span, count, mark_, old_);
            keep(y);
            std::copy(saved_.data(), saved_.data() + count, span);
        });
    }

private:
    static constexpr size_t kFirstRuns = 256;
    static constexpr qint64 kFewestListedRuns = 1024;
    static constexpr qint64 kPixelsPerListedRun = 64;

    void fillRun(const Run& run, std::uint32_t pixel) const
    {
        std::uint32_t* row = rows_.row(run.y);
        std::fill(row + run.left, row + run.right + 1, pixel);
    }

    // The runs listed become marks; false, changing nothing, when the memory for the rows'
    // spans cannot be had.
    bool startMarking()
    {
        const auto height = static_cast<size_t>(rows_.height());
        if (!reserveItems(left_, height) || !reserveItems(right_, height)
            || !reserveItems(saved_, static_cast<size_t>(rows_.width())))
            return false;
        left_.assign(height, std::numeric_limits<int>::max());
        right_.assign(height, -1);
        saved_.resize(static_cast<size_t>(rows_.width()));
        for (const Run& run : runs_) {
            fillRun(run, mark_);
            noteMarked(run.y, run.left, run.right);
        }
        std::vector<Run>().swap(runs_);
        marking_ = true;
        return true;
    }

    void noteMarked(int y, int left, int right)
    {
        const auto row = static_cast<size_t>(y);
        left_[row] = std::min(left_[row], left);
        right_[row] = std::max(right_[row], right);
        top_ = std::min(top_, y);
        bottom_ = std::max(bottom_, y);
    }

    template <typename Visit>
    void forEachMarkedSpan(Visit visit) const
    {
        for (int y = top_; y <= bottom_; ++y) {
            const auto at = static_cast<size_t>(y);
            if (left_[at] <= right_[at])
                visit(y, rows_.row(y) + left_[at], static_cast<size_t>(right_[at] - left_[at] + 1));
        }
    }

    void replaceMarks(std::uint32_t pixel) const
    {
        forEachMarkedSpan([&](int, std::uint32_t* span, size_t count) { replace(span, count, mark_, pixel); });
    }

    const PixelRows& rows_;
    const std::uint32_t fill_;
    const std::uint32_t old_;
    const std::uint32_t mark_;
    const qint64 mostListed_;
    std::vector<Run> runs_;
    bool marking_ = false;
    std::vector<int> left_;
    std::vector<int> right_;
    std::vector<std::uint32_t> saved_; // a row's span while it is shown as it was
    int top_ = std::numeric_limits<int>::max();
    int bottom_ = -1;
};

} // namespace

// A span fill: each run found is filled once, and the row it came from is searched again only
// where the run reaches past the run that led to it, so no filled span is scanned twice.
bool Surface::FloodFill(int x, int y, ColorValue color, const std::function<void()>& beforeKept)
{
    if (!contains(x, y))
        return true;
    const std::uint32_t fill = toQRgb(color);
    const std::uint32_t start = reinterpret_cast<const std::uint32_t*>(image_.constScanLine(y))[x];
    const RowMatcher old(start);
    if (old.matches(fill))
        return true;

    std::vector<Segment> pending;
    if (!reserveItems(pending, 256))
        return false;
    // The rows go to a watching snapshot one by one as the fill reaches them. When a snapshot
    // is to be taken once the fill is sure to be done, none goes to the one watching now: a
    // refused fill puts the picture back as it was, and a fill that is done hands the new
    // snapshot its rows as they were.
    const bool handRowsNow = !beforeKept;
    const PixelRows rows = handRowsNow ? rowsForWriting(y, y) : PixelRows(image_);
    WrittenPixels written(rows, fill, start);
    if (!written.start())
        return false;
    const int width = rows.width();
    const int height = rows.height();
    bool roomy = true; // the pending spans and the written runs had the memory they asked for
    const auto push = [&](int row, int left, int right, int direction) {
        if (row < 0 || row >= height || !roomy)
            return;
        if (pending.size() == pending.capacity() && !reserveItems(pending, pending.capacity() * 2)) {
            roomy = false;
            return;
        }
        pending.push_back({row, left, right, direction});
    };
    const auto fillRun = [&](std::uint32_t* row, int rowIndex, int left, int right) {
        if (!written.note(rowIndex, left, right)) {
            roomy = false;
            return false;
        }
        if (handRowsNow)
            rowsAboutToChange(rowIndex, rowIndex);
        std::fill(row + left, row + right + 1, written.paint());
        return true;
    };

    std::uint32_t* seedRow = rows.row(y);
    const int seedLeft = old.startOfRun(seedRow, x, 0);
    const int seedRight = old.endOfRun(seedRow, x, width) - 1;
    if (fillRun(seedRow, y, seedLeft, seedRight)) {
        push(y + 1, seedLeft, seedRight, 1);
        push(y - 1, seedLeft, seedRight, -1);
    }

    while (roomy && !pending.empty()) {
        const Segment s = pending.back();
        pending.pop_back();
        std::uint32_t* row = rows.row(s.y);
        int at = s.left;
        if (old.matches(row[at])) {
            // Only the first run can reach left of the parent run.
            const int left = old.startOfRun(row, at, 0);
            const int right = old.endOfRun(row, at + 1, width) - 1;
            if (!fillRun(row, s.y, left, right))
                break;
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
            if (!fillRun(row, s.y, at, right))
                break;
            push(s.y + s.direction, at, right, s.direction);
            if (right > s.right)
                push(s.y - s.direction, s.right + 1, right, -s.direction);
            at = right + 2;
        }
    }
    if (!roomy) {
        written.putBack();
        return false;
    }
    if (beforeKept) {
        beforeKept();
        written.showRowsAsTheyWere([this](int row) { rowsAboutToChange(row, row); });
    }
    written.finish();
    return true;
}
