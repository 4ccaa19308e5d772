/*
 * Keeps an RGB32 picture at 96 DPI together with the drawing state, and routes every pixel change
 * through one of two notices to the watching snapshot: rowsAboutToChange for the rows about to be
 * written, or pictureAboutToChange when the whole picture is replaced. The notice always comes
 * before the write, so the snapshot can still read the old pixels. Copies share pixels through
 * QImage's implicit sharing until one of them writes.
 */
#include "raster/Surface.h"

#include "raster/PixelMemory.h"
#include "raster/SurfaceSnapshot.h"

#include <algorithm>
#include <cstring>

namespace {

// 96 dots per inch.
constexpr int kDotsPerMeter = 3780;

// The largest pen the surfaces take: pen widths are 16-bit values.
constexpr int kMaxDrawWidth = 32767;

QImage blankImage(int width, int height, ColorValue color)
{
    // Negative sizes become zero, so a surface asked for -5 x 10 gets a picture with no pixels.
    QImage image = newPicture(QSize(std::max(width, 0), std::max(height, 0)), QImage::Format_RGB32);
    image.setDotsPerMeterX(kDotsPerMeter);
    image.setDotsPerMeterY(kDotsPerMeter);
    image.fill(toQRgb(color));
    return image;
}

} // namespace

Surface::Surface()
    : image_(blankImage(0, 0, 0xFFFFFF))
{
}

Surface::Surface(int width, int height, ColorValue backColor)
    : BackColor(backColor)
    , image_(blankImage(width, height, backColor))
{
}

int Surface::width() const { return image_.width(); }
int Surface::height() const { return image_.height(); }
QSize Surface::size() const { return QSize(width(), height()); }

bool Surface::contains(int x, int y) const
{
    return x >= 0 && y >= 0 && x < image_.width() && y < image_.height();
}

const QImage& Surface::image() const { return image_; }

// The target pointer is not copied, so the assigned surface stays watched by its own snapshot.
Surface::SnapshotLink& Surface::SnapshotLink::operator=(const SnapshotLink&)
{
    if (to)
        to->pictureAboutToChange();
    return *this;
}

void Surface::rowsAboutToChange(std::int64_t first, std::int64_t last)
{
    if (snapshot_.to)
        snapshot_.to->rowsAboutToChange(first, last);
}

void Surface::pictureAboutToChange()
{
    if (snapshot_.to)
        snapshot_.to->pictureAboutToChange();
}

bool Surface::ownPixels()
{
    // A null picture has nothing to copy, and a detached one is already this surface's alone.
    if (image_.isNull() || image_.isDetached())
        return true;
    QImage own = copiedPicture(image_);
    if (own.isNull())
        return false;
    // The swap happens only after the copy succeeded, so a failed copy leaves the shared picture
    // in place.
    image_.swap(own);
    return true;
}

PixelRows Surface::rowsForWriting(std::int64_t first, std::int64_t last)
{
    rowsAboutToChange(first, last);
    return PixelRows(image_);
}

PixelRows Surface::rowsForWriting()
{
    return rowsForWriting(0, image_.height() - 1);
}

QImage& Surface::imageForWriting()
{
    rowsAboutToChange(0, image_.height() - 1);
    return image_;
}

bool Surface::setImage(const QImage& image)
{
    QImage converted = image.format() == QImage::Format_RGB32 ? image : image.convertToFormat(QImage::Format_RGB32);
    // Setting the resolution copies a picture that is shared, so only a picture that has
    // another is changed.
    if (converted.dotsPerMeterX() != kDotsPerMeter)
        converted.setDotsPerMeterX(kDotsPerMeter);
    if (converted.dotsPerMeterY() != kDotsPerMeter)
        converted.setDotsPerMeterY(kDotsPerMeter);
    // Only a null result from a non-null input means a failed conversion; a null input clears the
    // surface.
    if (converted.isNull() && !image.isNull())
        return false;
    pictureAboutToChange();
    image_ = std::move(converted);
    return true;
}

void Surface::takePixels(const Surface& source)
{
    pictureAboutToChange();
    image_ = source.image_;
}

void Surface::setDrawWidth(int width)
{
    // A width of 0 becomes 1, and 40000 becomes 32767.
    drawWidth_ = std::clamp(width, 1, kMaxDrawWidth);
}

ColorValue Surface::GetPixel(int x, int y) const
{
    if (!contains(x, y))
        return -1;
    return fromQRgb(reinterpret_cast<const QRgb*>(image_.constScanLine(y))[x]);
}

void Surface::SetPixelV(int x, int y, ColorValue color)
{
    if (!contains(x, y))
        return;
    rowsAboutToChange(y, y);
    reinterpret_cast<QRgb*>(image_.scanLine(y))[x] = toQRgb(color);
}

void Surface::Cls()
{
    imageForWriting().fill(toQRgb(BackColor));
    CurrentX = 0.0f;
    CurrentY = 0.0f;
}

bool Surface::resize(int width, int height)
{
    width = std::max(width, 0);
    height = std::max(height, 0);
    // The same size returns at once, so neither the pixels nor the snapshot are touched.
    if (width == image_.width() && height == image_.height())
        return true;
    QImage resized = blankImage(width, height, BackColor);
    // A null picture is expected for a zero size, so it counts as a failure only when the new size
    // has pixels.
    if (resized.isNull() && width > 0 && height > 0)
        return false;
    pictureAboutToChange();
    const int keepWidth = std::min(width, image_.width());
    const int keepHeight = std::min(height, image_.height());
    // Each pixel is 4 bytes. For example, resizing 100x50 to 60x80 copies 60 pixels of each of the
    // first 50 rows, and the rest keeps BackColor.
    for (int y = 0; keepWidth > 0 && y < keepHeight; ++y)
        std::memcpy(resized.scanLine(y), image_.constScanLine(y), static_cast<size_t>(keepWidth) * 4);
    image_ = resized;
    return true;
}

void Surface::fillRect(const QRect& rect, ColorValue color)
{
    // Only the rows inside the clipped area are reported to the snapshot.
    const QRect area = rect.intersected(image_.rect());
    if (area.isEmpty())
        return;
    const PixelRows rows = rowsForWriting(area.top(), area.bottom());
    const std::uint32_t pixel = toQRgb(color);
    for (int y = area.top(); y <= area.bottom(); ++y)
        rows.fillSpan(y, area.left(), area.right(), pixel);
}
