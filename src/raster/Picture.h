#pragma once

#include <QByteArray>
#include <QImage>
#include <QString>

// Reading pictures from files and writing Windows bitmaps.

// The largest picture the loader accepts.
inline constexpr int MaxPictureSide = 32000;
inline constexpr qint64 MaxPicturePixels = 256'000'000;

// Whether a picture of this size is larger than the loader accepts.
bool pictureTooLarge(qint64 width, qint64 height);

struct LoadedPicture {
    QImage image;  // Format_RGB32 at 96 DPI; null when the file could not be read
    QString error; // empty when the picture was read, else what went wrong (the caller names the file)
    bool ok() const { return error.isEmpty(); }
};

// Reads any picture format Qt reads (BMP, GIF, JPEG, PNG, ...), chosen from the file's first
// bytes whatever its name, so a file that is no picture is refused at once whatever its size.
// Only the first frame; no rotation from EXIF data; transparent parts are laid on white.
// Pictures larger than MaxPictureSide on a side or MaxPicturePixels in all are refused before
// they are decoded. Only files are read, never more than their size: a folder, a device or a
// pipe is refused before anything is read from it. The picture is decoded from the file as
// it is read, into memory got before decoding starts, so opening needs the picture's memory
// and little more; where that memory cannot be had, the answer says so. Every pixel comes
// from the file or from what its format gives pixels it leaves out; a file cut short, before
// or while it is read, is refused.
LoadedPicture loadPicture(const QString& path);

// The image in Format_RGB32 at 96 DPI, with transparent parts laid on white.
QImage opaquePicture(QImage image);

// The image as a 24-bit, bottom-up, uncompressed Windows bitmap file (BGR rows padded to
// four bytes, 3780 pixels per metre). Empty for a null image, one too large for the format,
// or when the memory for its rows cannot be had.
QByteArray bitmapBytes(const QImage& image);

// Writes the image to path as bitmapBytes would give it, a row at a time, replacing the file
// only once the whole of it is written. The memory it writes with is got before the file is
// opened (raster/PixelMemory). Returns an empty text on success, else what went wrong, memory
// short included (the caller names the file); on failure an existing file at path keeps its
// old content.
QString saveBitmap(const QImage& image, const QString& path);
