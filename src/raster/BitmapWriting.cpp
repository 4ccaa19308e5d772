#include "raster/Picture.h"
#include "raster/PixelMemory.h"
#include "raster/WholeFileWrite.h"

#include <QBuffer>
#include <QFileInfo>

#include <limits>
#include <optional>
#include <vector>

namespace {

constexpr int DotsPerMetre = 3780; // 96 DPI
constexpr int FileHeaderSize = 14;
constexpr int InfoHeaderSize = 40;

void putLE16(char* at, quint16 value)
{
    at[0] = char(value & 0xFF);
    at[1] = char(value >> 8);
}

void putLE32(char* at, quint32 value)
{
    for (int i = 0; i < 4; ++i)
        at[i] = char((value >> (8 * i)) & 0xFF);
}

qint64 bitmapRowBytes(int width)
{
    return (qint64(width) * 3 + 3) / 4 * 4;
}

// The size fields of the file headers are 32 bits.
bool fitsInBitmap(QSize size)
{
    return FileHeaderSize + InfoHeaderSize + bitmapRowBytes(size.width()) * size.height()
        <= std::numeric_limits<quint32>::max();
}

// What writing a bitmap takes besides the device, got before anything is written.
struct BitmapSource {
    QImage image;          // Format_RGB32
    std::vector<char> row; // one row of the file
};

// The picture's rows to write and room for one row of the file; nothing when the memory
// cannot be had.
std::optional<BitmapSource> bitmapSource(const QImage& picture)
{
    BitmapSource source;
    source.image = picture.format() == QImage::Format_RGB32 ? picture : opaquePicture(picture);
    const auto rowBytes = size_t(bitmapRowBytes(picture.width()));
    if (source.image.isNull() || !reserveItems(source.row, rowBytes))
        return std::nullopt;
    source.row.resize(rowBytes); // within the room reserved; the padding stays zero
    return source;
}

// Writes the whole bitmap file to device; false when the device refuses the bytes.
bool writeBitmap(BitmapSource& source, QIODevice& device)
{
    const QImage& image = source.image;
    const int width = image.width();
    const int height = image.height();
    const qint64 rowBytes = bitmapRowBytes(width);
    const qint64 pixelBytes = rowBytes * height;
    const qint64 fileSize = FileHeaderSize + InfoHeaderSize + pixelBytes;

    char header[FileHeaderSize + InfoHeaderSize] = {};
    header[0] = 'B';
    header[1] = 'M';
    putLE32(header + 2, quint32(fileSize));
    putLE32(header + 10, FileHeaderSize + InfoHeaderSize); // offset of the pixels
    char* info = header + FileHeaderSize;
    putLE32(info + 0, InfoHeaderSize);
    putLE32(info + 4, quint32(width));
    putLE32(info + 8, quint32(height)); // positive: the bottom row comes first
    putLE16(info + 12, 1);              // planes
    putLE16(info + 14, 24);             // bits per pixel
    putLE32(info + 16, 0);              // no compression
    putLE32(info + 20, quint32(pixelBytes));
    putLE32(info + 24, DotsPerMetre);
    putLE32(info + 28, DotsPerMetre);
    if (device.write(header, sizeof header) != qint64(sizeof header))
        return false;

    std::vector<char>& row = source.row;
    for (int y = height - 1; y >= 0; --y) {
        const QRgb* pixels = reinterpret_cast<const QRgb*>(image.constScanLine(y));
        char* out = row.data();
        for (int x = 0; x < width; ++x) {
            const QRgb p = pixels[x];
            out[0] = char(qBlue(p));
            out[1] = char(qGreen(p));
            out[2] = char(qRed(p));
            out += 3;
        }
        if (device.write(row.data(), rowBytes) != rowBytes)
            return false;
    }
    return true;
}

} // namespace

QByteArray bitmapBytes(const QImage& image)
{
    if (image.isNull() || !fitsInBitmap(image.size()))
        return QByteArray();
    std::optional<BitmapSource> source = bitmapSource(image);
    if (!source)
        return QByteArray();
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    if (!writeBitmap(*source, buffer))
        return QByteArray();
    return bytes;
}

QString saveBitmap(const QImage& image, const QString& path)
{
    if (image.isNull())
        return QStringLiteral("There is no picture to save.");
    if (!fitsInBitmap(image.size()))
        return QStringLiteral("The picture is too large to be saved as a bitmap.");

    if (const QFileInfo existing(path); existing.isFile() && !existing.isWritable())
        return QStringLiteral("The file is read-only.");
    std::optional<BitmapSource> source = bitmapSource(image);
    if (!source)
        return QStringLiteral("There is not enough memory to save the picture.");
    return writeWholeFile(path, [&source](QIODevice& file) { return writeBitmap(*source, file); });
}
