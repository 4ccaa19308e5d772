#include "raster/PictureTruncation.h"

#include "raster/ByteStream.h"

#include <algorithm>

namespace {

bool hasNoLength(int marker)
{
    return marker == 0x00 || marker == 0x01 || marker == 0xD8 || (marker >= 0xD0 && marker <= 0xD7);
}

} // namespace

// A JPEG is complete when its segments, each one whole, and the compressed data of its scans
// lead up to an end-of-image marker after at least one scan. The segments are skipped by
// their lengths, so a thumbnail stored in one of them (with markers of its own) is not taken
// for the picture. Inside compressed data a 0xFF byte is followed by 0x00 or a restart
// marker, so any other marker there ends the scan's data. A progressive JPEG cut right
// between two scans cannot be told from one of fewer scans.
bool jpegEndsEarly(QIODevice& device)
{
    ByteStream bytes(device, 2); // after the start-of-image marker
    bool scanSeen = false;
    for (int byte = bytes.next(); byte >= 0;) {
        if (byte != 0xFF) { // compressed data, or stray bytes before a marker, which readers pass over
            byte = bytes.next();
            continue;
        }
        const int marker = bytes.next();
        if (marker < 0)
            return true;
        if (marker == 0xFF) { // a fill byte: the marker follows
            byte = marker;
            continue;
        }
        if (marker == 0xD9)
            return !scanSeen;
        if (!hasNoLength(marker)) {
            const int high = bytes.next();
            const int low = bytes.next();
            // A length below 2 counts its own two bytes only, as the readers take it.
            if (low < 0 || !bytes.skip(std::max((high << 8 | low) - 2, 0)))
                return true; // the segment is cut short
            scanSeen = scanSeen || marker == 0xDA; // a scan's header; its compressed data follow
        }
        byte = bytes.next();
    }
    return true;
}

bool runLengthEndsEarly(QIODevice& device, qint64 pixelStart, qint64 width, qint64 height, bool fourBit)
{
    if (width <= 0 || height <= 0)
        return false; // not a picture the reader takes at all
    ByteStream bytes(device, pixelStart);
    // The reader decodes into rows of one byte a pixel, padded to four bytes, the bottom row
    // last. A run is cut where that bottom row ends, so what the reader takes of a run is
    // bounded by the room left from its place up to there.
    const qint64 rowStride = (width + 3) / 4 * 4;
    qint64 x = 0;
    qint64 y = 0; // rows from the bottom
    while (y < height) {
        const int count = bytes.next();
        const int code = bytes.next();
        if (code < 0) // the reader wants more
            return true;
        const qint64 room = y * rowStride + width - x;
        if (count > 0) { // a run of one index (of two alternating ones with four bits)
            x += std::min<qint64>(count, room);
        } else if (code == 0) { // end of the row
            x = 0;
            ++y;
        } else if (code == 1) { // end of the bitmap
            return false;
        } else if (code == 2) { // a jump right and up, stopping at the last column and the top row
            const int right = bytes.next();
            const int up = bytes.next();
            if (up < 0)
                return true;
            x = std::min<qint64>(x + right, width - 1);
            y = std::min<qint64>(y + up, height - 1);
        } else { // `code` indexes given one by one, of which the reader takes those that fit,
                 // padded to a whole number of 16-bit words
            const qint64 given = std::min<qint64>(code, room);
            const qint64 givenBytes = fourBit ? (given + 1) / 2 : given;
            if (!bytes.skip(givenBytes))
                return true;
            if (givenBytes % 2 != 0)
                bytes.skip(1); // where the file ends just before the padding, the next read tells
            x += given;
        }
    }
    return false;
}
