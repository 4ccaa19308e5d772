#include "raster/Picture.h"

#include "raster/BitmapHeader.h"
#include "raster/GifReader.h"
#include "raster/JpegReaderWatch.h"
#include "raster/PictureFile.h"
#include "raster/PictureTruncation.h"
#include "raster/PixelMemory.h"
#include "raster/PngColourKey.h"

#include <QBuffer>
#include <QImageReader>
#include <QPainter>

#include <algorithm>
#include <new>
#include <optional>

namespace {

constexpr int DotsPerMetre = 3780; // 96 DPI

// Enough of a file's first bytes to tell its format and read a bitmap's header.
constexpr qint64 HeadBytes = 1024;

// Large enough for the biggest accepted picture in the widest format a reader decodes
// into (8 bytes a pixel), so the size limits above are the ones that apply.
constexpr int ReaderAllocationLimitMB = int(MaxPicturePixels * 8 / (1024 * 1024)) + 1;

LoadedPicture failure(QString text)
{
    return {QImage(), std::move(text)};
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

const QString NotAPictureText = QStringLiteral("The file is not a picture that can be read.");
const QString NoMemoryText = QStringLiteral("There is not enough memory to open the picture.");
const QString EndsEarlyText = QStringLiteral("The picture is cut short: the file ends before the picture does.");
const QString DamagedText = QStringLiteral("The picture cannot be read: its data are damaged.");

// What a bitmap's layout says of a file that does not hold its pixels whole.
QString bitmapCutShortText(const BitmapLayout& layout, const QString& otherwise)
{
    if (layout.tableRunsIntoPixels())
        return QStringLiteral("The picture is cut short: its colour table of %1 colours does not fit before its "
                              "pixels, which begin at byte %2, and the file ends before the picture does, counted "
                              "from the table's end.")
            .arg(layout.colours)
            .arg(layout.pixelOffset);
    return otherwise;
}

// The picture with its resolution set to 96 DPI, transparency laid on white; no memory, a
// failure.
LoadedPicture opened(QImage image)
{
    image = opaquePicture(std::move(image));
    if (image.isNull())
        return failure(NoMemoryText);
    return {std::move(image), QString()};
}

// The format of the picture whose file begins with `head`, as Qt's readers tell it from
// those bytes alone (so that no reader looks through a large file to decide); empty for none.
QByteArray formatOf(const QByteArray& head)
{
    QBuffer buffer;
    buffer.setData(head);
    buffer.open(QIODevice::ReadOnly);
    return QImageReader::imageFormat(&buffer);
}

LoadedPicture readGifPicture(QIODevice& file)
{
    const GifPicture gif = readGif(file);
    switch (gif.outcome) {
    case GifPicture::Outcome::Read:
        return opened(gif.image);
    case GifPicture::Outcome::CutShort:
        return failure(EndsEarlyText);
    case GifPicture::Outcome::TooLarge:
        return failure(tooLargeText(gif.size.width(), gif.size.height()));
    case GifPicture::Outcome::NoMemory:
        return failure(NoMemoryText);
    case GifPicture::Outcome::Damaged:
        break;
    }
    return failure(DamagedText);
}

// Refuses a bitmap that the reader would decode with pixels that are not the file's, from
// its header and, for runs, from a walk over them; an empty text when it is whole.
QString whyBitmapCannotBeRead(QIODevice& file, const BitmapLayout& layout)
{
    if (const QString refusal = bitmapRefusal(layout); !refusal.isEmpty())
        return refusal;
    if (pictureTooLarge(layout.width, layout.height))
        return tooLargeText(layout.width, layout.height);
    if (file.size() < layout.minimumFileSize)
        return bitmapCutShortText(layout, QStringLiteral("The picture is cut short: the file ends before its last row."));
    // Runs cut where a command ends and closed with an end mark are whole runs; only the sizes
    // the headers give, of the runs or of the file, tell.
    if (layout.runBits != 0
        && (file.size() < std::max(layout.pixelStart + layout.runBytes, layout.fileBytes)
            || runLengthEndsEarly(file, layout.pixelStart, layout.width, layout.height, layout.runBits == 4)))
        return bitmapCutShortText(layout, EndsEarlyText);
    return QString();
}

// Why a JPEG cannot be read, from the walk over its segments; empty when it is whole.
QString jpegRefusal(JpegStructure structure)
{
    switch (structure) {
    case JpegStructure::Whole:
        break;
    case JpegStructure::CutShort:
        return EndsEarlyText;
    case JpegStructure::NoFrame:
        return NotAPictureText;
    case JpegStructure::Damaged:
        return DamagedText;
    }
    return QString();
}

// Why the file cannot be decoded to the picture it holds, told before the reader starts:
// what the reader would decode with pixels that are not the file's. Empty when there is no
// such reason.
QString refusalBeforeDecoding(QIODevice& file, const QByteArray& format, const BitmapLayout& layout)
{
    if (layout.found)
        return whyBitmapCannotBeRead(file, layout);
    if (format == "jpeg")
        return jpegRefusal(jpegStructure(file));
    return QString();
}

// Decodes the picture with Qt's reader for `format`, from the file itself.
LoadedPicture readWithQt(QIODevice& file, const QByteArray& format, const QByteArray& head)
{
    const BitmapLayout layout = format == "bmp" ? bitmapLayout(head) : BitmapLayout();
    if (const QString refusal = refusalBeforeDecoding(file, format, layout); !refusal.isEmpty())
        return failure(refusal);

    const std::optional<PngColourKey> colourKey = format == "png" ? sixteenBitRgbColourKey(file) : std::nullopt;
    std::optional<DeviceWithout> withoutColourKey;
    if (colourKey)
        withoutColourKey.emplace(file, colourKey->chunkStart, colourKey->chunkEnd);
    QIODevice& source = withoutColourKey ? static_cast<QIODevice&>(*withoutColourKey) : file;

    source.seek(0);
    QImageReader::setAllocationLimit(ReaderAllocationLimitMB);
    QImageReader reader(&source, format);
    reader.setAutoDetectImageFormat(false);
    reader.setAutoTransform(false);
    if (!reader.canRead())
        return failure(NotAPictureText);
    // The bitmap reader gives a top-down bitmap's height as a negative number.
    const QSize size = layout.found ? QSize(int(layout.width), int(layout.height)) : reader.size();
    if (size.isValid() && pictureTooLarge(size.width(), size.height()))
        return failure(tooLargeText(size.width(), size.height()));

    // The reader decodes into a picture of the size and format it reads when it is handed
    // one, so the memory is known to be there before it starts; and the pixels it leaves
    // out (the ones a bitmap's runs skip or never reach) are those of colour index 0.
    QImage image;
    if (size.isValid() && !size.isEmpty() && reader.imageFormat() != QImage::Format_Invalid) {
        image = newPicture(size, reader.imageFormat());
        if (image.isNull())
            return failure(NoMemoryText);
        if (layout.runBits != 0)
            image.fill(0);
    }
    const JpegReaderWatch jpegReader;
    if (!reader.read(&image) || image.isNull()) {
        if (jpegReader.memoryRanOut())
            return failure(NoMemoryText);
        return failure(QStringLiteral("The picture cannot be read: %1").arg(reader.errorString()));
    }
    if (jpegReader.dataEndedEarly())
        return failure(EndsEarlyText);
    if (colourKey)
        whitenColourKey(image, *colourKey);
    if (pictureTooLarge(image.width(), image.height()))
        return failure(tooLargeText(image.width(), image.height()));
    return opened(std::move(image));
}

LoadedPicture readPicture(const QString& path)
{
    PictureFile file;
    if (const QString refusal = file.openFile(path); !refusal.isEmpty())
        return failure(QStringLiteral("The file cannot be opened: %1").arg(refusal));
    const QByteArray head = file.peek(HeadBytes);
    const QByteArray format = formatOf(head);
    LoadedPicture picture;
    // An X bitmap is C source text whose reader takes a file cut anywhere in its data for a
    // whole one, so it is not read at all.
    if (format.isEmpty() || format == "xbm")
        picture = failure(NotAPictureText);
    else if (format == "gif")
        picture = readGifPicture(file);
    else
        picture = readWithQt(file, format, head);
    // What happened to the file while it was read explains whatever the reader made of it.
    if (!file.readError().isEmpty())
        return failure(QStringLiteral("The file cannot be read: %1").arg(file.readError()));
    if (file.cutMeanwhile())
        return failure(QStringLiteral("The picture is cut short: the file became shorter while it was read."));
    return picture;
}

} // namespace

bool pictureTooLarge(qint64 width, qint64 height)
{
    return width > MaxPictureSide || height > MaxPictureSide || width * height > MaxPicturePixels;
}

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
    try {
        return readPicture(path);
    } catch (const std::bad_alloc&) {
        // Qt's own code throws where its memory runs out.
        return failure(NoMemoryText);
    }
}
