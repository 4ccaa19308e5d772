#include "raster/PixelMemory.h"

#include <limits>

namespace {

// The largest request that may be met while a test makes memory scarce; -1 for no limit.
qint64 largestRequest = -1;

// The bytes of a picture's pixels, rows padded to 32 bits; the largest number there is for a
// size past any memory.
qint64 pictureBytes(QSize size, QImage::Format format)
{
    const qint64 bitsPerRow = qint64(size.width()) * QImage::toPixelFormat(format).bitsPerPixel();
    const qint64 rowBytes = (bitsPerRow + 31) / 32 * 4;
    if (rowBytes > std::numeric_limits<qint64>::max() / size.height())
        return std::numeric_limits<qint64>::max();
    return rowBytes * size.height();
}

} // namespace

bool pixelMemoryAllows(qint64 bytes)
{
    return largestRequest < 0 || bytes <= largestRequest;
}

QImage newPicture(QSize size, QImage::Format format)
{
    if (!size.isEmpty() && !pixelMemoryAllows(pictureBytes(size, format)))
        return QImage();
    return QImage(size, format);
}

QImage copiedPicture(const QImage& picture)
{
    if (!picture.isNull() && !pixelMemoryAllows(picture.sizeInBytes()))
        return QImage();
    return picture.copy();
}

ScarcePixelMemory::ScarcePixelMemory(qint64 largestBytes)
{
    largestRequest = largestBytes;
}

ScarcePixelMemory::~ScarcePixelMemory()
{
    largestRequest = -1;
}
