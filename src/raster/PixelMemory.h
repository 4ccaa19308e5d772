#pragma once

#include <QImage>
#include <QSize>

#include <cstddef>
#include <new>
#include <stdexcept>
#include <vector>

// The memory of the raster layer's pictures and of its drawing operations' working lists.
// Asking never throws: a request that cannot be met is answered with nothing (a null picture,
// false), and the one who asked refuses its job. A test makes the large requests fail with
// ScarcePixelMemory, as they do on a machine short of memory.

// Whether a request of `bytes` may go to the system at all.
bool pixelMemoryAllows(qint64 bytes);

// A picture of `size` in `format`, its pixels not set; null when the memory cannot be had.
QImage newPicture(QSize size, QImage::Format format);

// A copy of `picture` that shares no pixels with it; null when the memory cannot be had.
QImage copiedPicture(const QImage& picture);

// Room in `list` for `count` items; false when the memory cannot be had, and then the list
// is as it was.
template <typename Item>
bool reserveItems(std::vector<Item>& list, size_t count)
{
    if (count <= list.capacity())
        return true;
    if (count > list.max_size() || !pixelMemoryAllows(static_cast<qint64>(count * sizeof(Item))))
        return false;
    try {
        list.reserve(count);
    } catch (const std::bad_alloc&) {
        return false;
    } catch (const std::length_error&) {
        return false;
    }
    return true;
}

// For tests: while one lives, every request for more than `largestBytes` bytes fails. One at
// a time, on the thread that draws.
class ScarcePixelMemory {
public:
    explicit ScarcePixelMemory(qint64 largestBytes);
    ~ScarcePixelMemory();
    ScarcePixelMemory(const ScarcePixelMemory&) = delete;
    ScarcePixelMemory& operator=(const ScarcePixelMemory&) = delete;
};
