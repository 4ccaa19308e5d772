/*
 * Reads a device forward through one 64 KiB buffer; refill moves the buffer to where the last
 * chunk ended, seeking only when needed.
 */
#include "raster/ByteStream.h"

#include <algorithm>
#include <cstring>

namespace {

constexpr qsizetype ChunkSize = 64 * 1024;

} // namespace

ByteStream::ByteStream(QIODevice& device, qint64 start)
    : device_(device)
    , chunk_(ChunkSize)
    , chunkStart_(std::max<qint64>(start, 0))
{
}

bool ByteStream::refill()
{
    // After a skip held_ is 0, so the next read starts at the skip's target.
    chunkStart_ += held_;
    at_ = 0;
    held_ = 0;
    if (device_.pos() != chunkStart_ && !device_.seek(chunkStart_))
        return false;
    const qint64 count = device_.read(chunk_.data(), ChunkSize);
    // A failed read, -1, counts as the end.
    held_ = std::max<qint64>(count, 0);
    return held_ > 0;
}

bool ByteStream::read(char* to, qint64 count)
{
    while (count > 0) {
        if (at_ == held_ && !refill())
            return false;
        const qsizetype taken = std::min<qint64>(count, held_ - at_);
        std::memcpy(to, chunk_.data() + at_, size_t(taken));
        at_ += taken;
        to += taken;
        count -= taken;
    }
    return true;
}

bool ByteStream::skip(qint64 count)
{
    if (count <= held_ - at_) {
        at_ += count;
        return true;
    }
    // Past what is held: go on from there, when the device reaches that far.
    const qint64 target = position() + count;
    // Only marks the target; the seek waits for refill.
    chunkStart_ = target;
    at_ = 0;
    held_ = 0;
    return target <= device_.size();
}
