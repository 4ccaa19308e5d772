#include "raster/BitmapHeader.h"

#include "raster/Picture.h"

#include <algorithm>

namespace {

constexpr int FileHeaderSize = 14;
constexpr int CoreHeaderSize = 12;
constexpr int InfoHeaderSize = 40;
constexpr int MasksInHeaderSize = 108; // headers this long or longer hold the bit-field masks
constexpr qint64 MostColours = 256;    // the reader refuses larger colour tables
constexpr qint64 LongestSixteenBitSide = 32767;

// A bitmap's compression field.
constexpr int Uncompressed = 0;
constexpr int RunLength8 = 1;
constexpr int RunLength4 = 2;
constexpr int BitFields = 3;

qint64 readLE(QByteArrayView bytes, int at, int count)
{
    quint64 value = 0;
    for (int i = count - 1; i >= 0; --i)
        value = (value << 8) | quint8(bytes[at + i]);
    return qint64(value);
}

} // namespace

// Every field has 32 bits at most, so the sums of a few and the colour table's bytes fit
// in 64 bits; the rows' bytes, a product of three fields, are worked out only for a size
// within a picture's limits.
BitmapLayout bitmapLayout(QByteArrayView head)
{
    BitmapLayout layout; // nothing, for a header the reader does not find whole
    if (head.size() < FileHeaderSize + CoreHeaderSize)
        return layout;
    const qint64 headerSize = qint32(readLE(head, 14, 4));
    const bool fullHeader = headerSize == 40 || headerSize == 64 || headerSize == 108 || headerSize == 124;
    if (fullHeader && head.size() < FileHeaderSize + InfoHeaderSize)
        return layout;
    layout.found = true;
    qint64 bitsPerPixel = 0;
    qint64 compression = 0;
    qint64 coloursUsed = 0;
    if (fullHeader) {
        layout.width = qint32(readLE(head, 18, 4));
        layout.height = qAbs(qint64(qint32(readLE(head, 22, 4))));
        bitsPerPixel = readLE(head, 28, 2);
        compression = readLE(head, 30, 4);
        coloursUsed = readLE(head, 46, 4);
    } else {
        layout.sixteenBitSizes = true;
        layout.declaredWidth = readLE(head, 18, 2);
        layout.declaredHeight = readLE(head, 20, 2);
        layout.width = qint16(layout.declaredWidth);
        layout.height = qAbs(qint64(qint16(layout.declaredHeight)));
        bitsPerPixel = readLE(head, 24, 2);
    }

    qint64 headerEnd = FileHeaderSize + headerSize;
    if (headerEnd < 0)
        headerEnd = FileHeaderSize + CoreHeaderSize;
    const bool bitFields = compression == BitFields && (bitsPerPixel == 16 || bitsPerPixel == 32);
    const qint64 masksBytes = bitFields && headerSize < MasksInHeaderSize ? 12 : 0;
    if (bitsPerPixel <= 8)
        layout.colours = coloursUsed != 0 ? coloursUsed : qint64(1) << bitsPerPixel;
    const qint64 tableBytes = layout.colours * (headerSize == CoreHeaderSize ? 3 : 4);
    layout.pixelOffset = qint32(readLE(head, 10, 4));
    layout.fileBytes = readLE(head, 2, 4);
    layout.tableStart = headerEnd + masksBytes;
    layout.tableEnd = layout.tableStart + tableBytes;
    layout.pixelStart = std::max(layout.pixelOffset, layout.tableEnd);

    if ((compression == RunLength8 && bitsPerPixel == 8) || (compression == RunLength4 && bitsPerPixel == 4)) {
        layout.runBits = int(bitsPerPixel);
        layout.runBytes = readLE(head, 34, 4);
    } else if ((compression == Uncompressed || compression == BitFields) && layout.width > 0 && bitsPerPixel > 0
               && !pictureTooLarge(layout.width, layout.height)) {
        // At most 32000 pixels of 65535 bits a row, and 32000 rows: far within 64 bits.
        const qint64 rowBytes = (layout.width * bitsPerPixel + 31) / 32 * 4;
        layout.minimumFileSize = layout.pixelStart + rowBytes * layout.height;
    }
    return layout;
}

QString bitmapRefusal(const BitmapLayout& layout)
{
    if (layout.sixteenBitSizes
        && (layout.declaredWidth > LongestSixteenBitSide || layout.declaredHeight > LongestSixteenBitSide))
        return QStringLiteral("The picture cannot be read at the size its header gives, %1 x %2 pixels: "
                              "a header of its kind is read with at most %3 pixels on a side.")
            .arg(layout.declaredWidth)
            .arg(layout.declaredHeight)
            .arg(LongestSixteenBitSide);
    if (layout.colours > MostColours)
        return QStringLiteral("The picture's colour table of %1 colours is larger than a bitmap's can be "
                              "(%2 colours).")
            .arg(layout.colours)
            .arg(MostColours);
    return QString();
}
