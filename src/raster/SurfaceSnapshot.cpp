/*
 * Keeps a copy-on-write snapshot of a Surface's image. The constructor registers itself in
 * surface_.snapshot_.to and the destructor clears that link. The surface calls rowsAboutToChange
 * and pictureAboutToChange before it writes. These copy each row into kept_ once, tracked by the
 * per-row flags in rowKept_ and the count in rowsKept_. whole_ means kept_ alone is the snapshot;
 * otherwise the snapshot is the live image with the kept rows laid over it.
 */
#include "raster/SurfaceSnapshot.h"

#include "raster/PixelMemory.h"
#include "raster/Surface.h"

#include <algorithm>
#include <cstring>

SurfaceSnapshot::SurfaceSnapshot(Surface& surface) : surface_(surface)
{
    surface_.snapshot_.to = this;
}

SurfaceSnapshot::~SurfaceSnapshot()
{
    surface_.snapshot_.to = nullptr;
}

void SurfaceSnapshot::take()
{
    const QImage& live = surface_.image_;
    // The buffer of the last snapshot serves again when it fits and is ours alone.
    if (kept_.size() != live.size() || kept_.format() != live.format() || !kept_.isDetached())
        kept_ = QImage();
    // Every row starts unkept. A reusable kept_ is left in place so that keepRows can overwrite
    // its rows without allocating.
    rowKept_.assign(static_cast<size_t>(live.height()), 0);
    rowsKept_ = 0;
    taken_ = true;
    lost_ = false;
    // A zero-height picture has no rows to hand over, so the snapshot is complete at once.
    whole_ = live.height() == 0;
    if (whole_)
        kept_ = live;
}

void SurfaceSnapshot::rowsAboutToChange(std::int64_t first, std::int64_t last)
{
    if (whole_)
        return;
    first = std::max<std::int64_t>(first, 0);
    // Clamped to the picture's rows; for example, -5..3 on 100 rows keeps rows 0..3, and a range
    // wholly outside gives first > last and keeps nothing.
    last = std::min<std::int64_t>(last, surface_.image_.height() - 1);
    if (first <= last)
        keepRows(static_cast<int>(first), static_cast<int>(last));
}

void SurfaceSnapshot::pictureAboutToChange()
{
    if (whole_)
        return;
    if (rowsKept_ == 0) {
        // Nothing written yet: the picture the surface lets go of is the snapshot.
        kept_ = surface_.image_;
        whole_ = true;
        return;
    }
    // Copies every row not yet kept before the surface lets go of its picture; keepRows then sets
    // whole_.
    keepRows(0, surface_.image_.height() - 1);
}

void SurfaceSnapshot::keepRows(int first, int last)
{
    const QImage& live = surface_.image_;
    // kept_ is allocated only when the first row is written, with the live image's size and
    // format.
    if (kept_.isNull()) {
        kept_ = newPicture(live.size(), live.format());
        if (kept_.isNull()) {
            // No memory for the rows: the drawing goes ahead without a snapshot to go back to.
            giveUp();
            return;
        }
        // The resolution is copied too, so a picture exchanged back keeps it.
        kept_.setDotsPerMeterX(live.dotsPerMeterX());
        kept_.setDotsPerMeterY(live.dotsPerMeterY());
    }
    uchar* to = kept_.bits();
    const qsizetype bytes = live.bytesPerLine();
    for (int y = first; y <= last; ++y) {
        if (rowKept_[static_cast<size_t>(y)])
            continue;
        std::memcpy(to + y * bytes, live.constScanLine(y), static_cast<size_t>(bytes));
        rowKept_[static_cast<size_t>(y)] = 1;
        ++rowsKept_;
    }
    // Once every row is held, kept_ alone is the snapshot and the per-row flags are dropped.
    if (rowsKept_ == live.height()) {
        whole_ = true;
        rowKept_.clear();
    }
}

void SurfaceSnapshot::giveUp()
{
    kept_ = QImage();
    rowKept_.clear();
    rowsKept_ = 0;
    whole_ = true;
    taken_ = false;
    lost_ = true;
}

bool SurfaceSnapshot::exchange()
{
    // Before the first take, or after giveUp, there is nothing to exchange, and the call reports
    // success.
    if (!taken_)
        return true;
    QImage& live = surface_.image_;
    // A complete snapshot is exchanged by swapping whole images, and with them their sizes.
    if (whole_) {
        live.swap(kept_);
        return true;
    }
    if (rowsKept_ == 0)
        return true;
    // Swapping rows in place writes into live's buffer, so live must have its own pixels first.
    if (!surface_.ownPixels())
        return false;
    uchar* here = live.bits();
    uchar* there = kept_.bits();
    const qsizetype bytes = live.bytesPerLine();
    // Only the kept rows differ between the two pictures, so swapping just those exchanges them.
    for (int y = 0; y < live.height(); ++y)
        if (rowKept_[static_cast<size_t>(y)])
            std::swap_ranges(here + y * bytes, here + (y + 1) * bytes, there + y * bytes);
    return true;
}

QImage SurfaceSnapshot::picture() const
{
    if (whole_)
        return kept_;
    // Rows never written come from a copy of the live image, and changed rows come from kept_.
    QImage picture = surface_.image_.copy();
    const qsizetype bytes = picture.bytesPerLine();
    for (int y = 0; y < picture.height(); ++y)
        if (rowKept_[static_cast<size_t>(y)])
            std::memcpy(picture.scanLine(y), kept_.constScanLine(y), static_cast<size_t>(bytes));
    return picture;
}
