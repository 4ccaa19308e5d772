#include "raster/Picture.h"
#include "raster/JpegEarlyEndWatch.h"
#include "raster/PictureTruncation.h"

#include <QBuffer>
#include <QFile>
#include <QFileInfo>
#include <QImageReader>
#include <QPainter>
#include <QSaveFile>

#include <algorithm>
#include <limits>
#include <vector>

#include <cerrno>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace {

constexpr int DotsPerMetre = 3780; // 96 DPI
constexpr int FileHeaderSize = 14;
constexpr int CoreHeaderSize = 12;
constexpr int InfoHeaderSize = 40;
constexpr int MasksInHeaderSize = 108; // headers this long or longer hold the bit-field masks
constexpr int HeaderBytes = 64;        // enough of a file for every header field read below

// A bitmap's compression field.
constexpr int Uncompressed = 0;
constexpr int RunLength8 = 1;
constexpr int RunLength4 = 2;
constexpr int BitFields = 3;

// Large enough for the biggest accepted picture in the widest format a reader decodes
// into (8 bytes a pixel), so the size limits above are the ones that apply.
constexpr int ReaderAllocationLimitMB = int(MaxPicturePixels * 8 / (1024 * 1024)) + 1;

bool tooLarge(qint64 width, qint64 height)
{
    return width > MaxPictureSide || height > MaxPictureSide || width * height > MaxPicturePixels;
}

QString tooLargeText(qint64 width, qint64 height)
{
    return QStringLiteral("The picture is too large: %1 x %2 pixels. "
                          "Pictures may have at most %3 pixels on a side and %4 million pixels in all.")
        .arg(width)
        .arg(height)
        .arg(MaxPictureSide)
        .arg(MaxPicturePixels / 1'000'000);
}

qint64 readLE(const QByteArray& bytes, int at, int count)
{
    quint64 value = 0;
    for (int i = count - 1; i >= 0; --i)
        value = (value << 8) | quint8(bytes[at + i]);
    return qint64(value);
}

// What the first bytes of a bitmap or GIF file declare. Qt's readers do not tell the
// size of pictures they would refuse anyway, nor a GIF's whole screen, and they accept
// a bitmap whose pixels are cut short (leaving the missing rows undefined).
struct DeclaredPicture {
    qint64 width = -1;
    qint64 height = -1;
    qint64 minimumFileSize = 0; // the least size that holds every row the reader takes
    int runBits = 0;            // 8 or 4 when the reader decodes a bitmap's runs, else 0
    qint64 pixelStart = 0;      // where the reader begins a bitmap's pixels
};

// A bitmap's header as Qt's reader takes it. The reader knows headers of 40, 64, 108 and
// 124 bytes and reads any other size as the 12-byte one (16-bit sizes, no compression).
// From the end of the header (or from where it stopped reading, when that end would lie
// before the file's start) it reads the three masks of bit fields in a header shorter than
// 108 bytes, then the colour table of a picture of up to 8 bits a pixel. It begins the
// pixels there, or at the pixel offset when that lies further on.
DeclaredPicture declaredBitmap(const QByteArray& bytes)
{
    DeclaredPicture declared; // nothing, for a header the reader does not find whole
    if (bytes.size() < FileHeaderSize + CoreHeaderSize)
        return declared;
    const qint64 headerSize = qint32(readLE(bytes, 14, 4));
    const bool fullHeader = headerSize == 40 || headerSize == 64 || headerSize == 108 || headerSize == 124;
    if (fullHeader && bytes.size() < FileHeaderSize + InfoHeaderSize)
        return declared;
    qint64 bitsPerPixel = 0;
    qint64 compression = 0;
    qint64 coloursUsed = 0;
    if (fullHeader) {
        declared.width = qint32(readLE(bytes, 18, 4));
        declared.height = qAbs(qint64(qint32(readLE(bytes, 22, 4))));
        bitsPerPixel = readLE(bytes, 28, 2);
        compression = readLE(bytes, 30, 4);
        coloursUsed = readLE(bytes, 46, 4);
    } else {
        declared.width = qint16(readLE(bytes, 18, 2));
        declared.height = qAbs(qint64(qint16(readLE(bytes, 20, 2))));
        bitsPerPixel = readLE(bytes, 24, 2);
    }

    qint64 headerEnd = FileHeaderSize + headerSize;
    if (headerEnd < 0)
        headerEnd = FileHeaderSize + CoreHeaderSize;
    const bool bitFields = compression == BitFields && (bitsPerPixel == 16 || bitsPerPixel == 32);
    const qint64 masksBytes = bitFields && headerSize < MasksInHeaderSize ? 12 : 0;
    qint64 tableBytes = 0;
    if (bitsPerPixel <= 8) {
        const qint64 colours = coloursUsed != 0 ? coloursUsed : qint64(1) << bitsPerPixel;
        tableBytes = colours * (headerSize == CoreHeaderSize ? 3 : 4);
    }
    const qint64 pixelOffset = qint32(readLE(bytes, 10, 4));
    declared.pixelStart = std::max(pixelOffset, headerEnd + masksBytes + tableBytes);

    if ((compression == RunLength8 && bitsPerPixel == 8) || (compression == RunLength4 && bitsPerPixel == 4)) {
        declared.runBits = int(bitsPerPixel);
    } else if ((compression == Uncompressed || compression == BitFields) && declared.width > 0 && bitsPerPixel > 0) {
        const qint64 rowBytes = (declared.width * bitsPerPixel + 31) / 32 * 4;
        declared.minimumFileSize = declared.pixelStart + rowBytes * declared.height;
    }
    return declared;
}

DeclaredPicture declaredPicture(const QByteArray& bytes)
{
    if (bytes.startsWith("BM"))
        return declaredBitmap(bytes);
    DeclaredPicture declared;
    if (bytes.startsWith("GIF8") && bytes.size() >= 10) {
        declared.width = readLE(bytes, 6, 2);
        declared.height = readLE(bytes, 8, 2);
    }
    return declared;
}

// Opens path into file when it names a file; else (a folder, a device, a pipe) refuses it
// before anything is read. Opening does not wait for a pipe's writer. Returns an empty text
// when the file is open, else why it cannot be opened.
QString openFile(QFile& file, const QString& path)
{
    const int handle = ::open(QFile::encodeName(path).constData(), O_RDONLY | O_NONBLOCK | O_CLOEXEC);
    if (handle < 0)
        return qt_error_string(errno);
    struct stat status {};
    QString refusal;
    if (::fstat(handle, &status) != 0)
        refusal = qt_error_string(errno);
    else if (S_ISDIR(status.st_mode))
        refusal = QStringLiteral("it is a folder.");
    else if (!S_ISREG(status.st_mode))
        refusal = QStringLiteral("it is not a file but a device or a pipe.");
    else if (!file.open(handle, QIODevice::ReadOnly, QFileDevice::AutoCloseHandle))
        refusal = file.errorString();
    if (!refusal.isEmpty())
        ::close(handle);
    return refusal;
}

LoadedPicture failure(QString text)
{
    return {QImage(), std::move(text)};
}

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

// Writes the whole bitmap file to device; false when the image cannot be written
// in this format or the device refuses the bytes.
bool writeBitmap(const QImage& source, QIODevice& device)
{
    if (source.isNull() || !fitsInBitmap(source.size()))
        return false;
    const QImage image = source.format() == QImage::Format_RGB32 ? source : opaquePicture(source);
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

    std::vector<char> row(size_t(rowBytes), 0); // the padding stays zero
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

QImage opaquePicture(QImage image)
{
    if (image.isNull())
        return QImage();
    if (image.hasAlphaChannel()) {
        QImage flat(image.size(), QImage::Format_RGB32);
        if (flat.isNull())
            return flat;
        flat.fill(Qt::white);
        QPainter painter(&flat);
        painter.drawImage(0, 0, image);
        painter.end();
        image = std::move(flat);
    } else {
        image.convertTo(QImage::Format_RGB32);
    }
    // Taken by value and changed in place, so a picture the caller no longer holds is
    // not copied once more here.
    if (image.dotsPerMeterX() != DotsPerMetre)
        image.setDotsPerMeterX(DotsPerMetre);
    if (image.dotsPerMeterY() != DotsPerMetre)
        image.setDotsPerMeterY(DotsPerMetre);
    return image;
}

LoadedPicture loadPicture(const QString& path)
{
    QFile file;
    if (const QString refusal = openFile(file, path); !refusal.isEmpty())
        return failure(QStringLiteral("The file cannot be opened: %1").arg(refusal));
    // Refuse from the header alone, before the file is read and decoded, so an absurd size
    // in a header never allocates anything.
    const DeclaredPicture declared = declaredPicture(file.peek(HeaderBytes));
    if (tooLarge(declared.width, declared.height))
        return failure(tooLargeText(declared.width, declared.height));
    if (file.size() < declared.minimumFileSize)
        return failure(QStringLiteral("The picture is cut short: the file ends before its last row."));

    // Everything below reads these bytes, so nothing past the file's size is ever read. They
    // are read, not mapped: a file that another program cuts short meanwhile gives fewer
    // bytes, where a mapping would stop the program.
    QByteArray bytes = file.read(file.size());
    if (file.error() != QFileDevice::NoError)
        return failure(QStringLiteral("The file cannot be read: %1").arg(file.errorString()));
    QBuffer content(&bytes);
    content.open(QIODevice::ReadOnly);

    const bool runsEndEarly = declared.runBits != 0
        && runLengthEndsEarly(bytes, declared.pixelStart, declared.width, declared.height, declared.runBits == 4);
    const QString endsEarlyText = QStringLiteral("The picture is cut short: the file ends before the picture does.");
    if (runsEndEarly || endsBeforeFirstPicture(bytes))
        return failure(endsEarlyText);

    QImageReader::setAllocationLimit(ReaderAllocationLimitMB);
    QImageReader reader(&content);
    reader.setDecideFormatFromContent(true);
    reader.setAutoTransform(false);
    if (!reader.canRead())
        return failure(QStringLiteral("The file is not a picture that can be read."));
    const QSize size = reader.size();
    if (size.isValid() && tooLarge(size.width(), size.height()))
        return failure(tooLargeText(size.width(), size.height()));

    QImage image;
    if (declared.runBits != 0 && size.isValid()) {
        // Qt leaves the pixels that the runs skip or never reach as it found them, so it
        // is handed a picture of colour index 0 to decode into (one byte a pixel at most).
        image = QImage(size, reader.imageFormat());
        image.fill(0);
    }
    const JpegEarlyEndWatch jpegEarlyEnd;
    if (!reader.read(&image) || image.isNull())
        return failure(QStringLiteral("The picture cannot be read: %1").arg(reader.errorString()));
    if (jpegEarlyEnd.dataEndedEarly())
        return failure(endsEarlyText);
    if (tooLarge(image.width(), image.height()))
        return failure(tooLargeText(image.width(), image.height()));

    image = opaquePicture(std::move(image));
    if (image.isNull())
        return failure(QStringLiteral("There is not enough memory to open the picture."));
    return {image, QString()};
}

QByteArray bitmapBytes(const QImage& image)
{
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    if (!writeBitmap(image, buffer))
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
    QSaveFile file(path);
    if (!file.open(QIODevice::WriteOnly))
        return file.errorString();
    if (!writeBitmap(image, file)) {
        const QString reason = file.errorString();
        file.cancelWriting();
        return reason;
    }
    if (!file.commit())
        return file.errorString();
    return QString();
}
