#pragma once

#include <QImage>

#include <cstdint>
#include <vector>

class Surface;

// The picture a surface had when the snapshot was last taken, kept at the cost of what
// changed since: taking it copies nothing; the surface hands over each row just before it
// first writes it, and its whole picture when it gets a new one (another size, a picture put
// in). Exchanging gives the surface the snapshot's picture and keeps the surface's as the
// snapshot, moving only the rows handed over. The rows' buffer is kept for the next snapshot.
//
// A snapshot watches one surface for its whole life and must not outlive it. Until it is
// first taken it keeps nothing and exchanging does nothing.
class SurfaceSnapshot {
public:
    explicit SurfaceSnapshot(Surface& surface);
    ~SurfaceSnapshot();
    SurfaceSnapshot(const SurfaceSnapshot&) = delete;
    SurfaceSnapshot& operator=(const SurfaceSnapshot&) = delete;

    // From now on the snapshot is the surface's present picture.
    void take();
    // The surface shows the snapshot's picture; the snapshot holds the one the surface showed.
    // False when that needs the surface's pixels made its own (Surface::ownPixels) and the
    // memory for them cannot be had; nothing is exchanged then.
    bool exchange();
    // The snapshot's picture.
    QImage picture() const;
    // The snapshot gave up since it was taken: there was no memory to keep what the surface
    // overwrote. It keeps nothing until it is taken again, and exchanging does nothing.
    bool lost() const { return lost_; }

private:
    friend class Surface;
    // The surface is about to write rows first..last (any of them may lie outside it).
    void rowsAboutToChange(std::int64_t first, std::int64_t last);
    // The surface is about to get a new picture, perhaps of another size.
    void pictureAboutToChange();

    void keepRows(int first, int last);
    // Keeps nothing, as before the first snapshot, and is lost.
    void giveUp();

    Surface& surface_;
    // The snapshot's rows marked in rowKept_; once every row is kept, its whole picture, of
    // whatever size.
    QImage kept_;
    std::vector<unsigned char> rowKept_;
    int rowsKept_ = 0;
    bool whole_ = true;
    bool taken_ = false;
    bool lost_ = false;
};
