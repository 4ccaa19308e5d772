#include "raster/PictureTruncation.h"

#include <algorithm>

namespace {

// A JPEG is complete when its segments, each one whole, and the compressed data of its scans
// lead up to an end-of-image marker after at least one scan. The segments are skipped by
// their lengths, so a thumbnail stored in one of them (with markers of its own) is not taken
// for the picture. Inside compressed data a 0xFF byte is followed by 0x00 or a restart
// marker, so any other marker there ends the scan's data. A progressive JPEG cut right
// between two scans cannot be told from one of fewer scans.
bool jpegEndsEarly(QByteArrayView file)
{
    const auto byte = [&](qsizetype at) { return static_cast<unsigned char>(file[at]); };
    const qsizetype size = file.size();
    bool scanSeen = false;
    qsizetype at = 2; // after the start-of-image marker
    while (at < size) {
        if (byte(at) != 0xFF) { // compressed data, or stray bytes before a marker, which readers pass over
            ++at;
            continue;
        }
        if (at + 1 >= size)
            return true;
        const int marker = byte(at + 1);
        if (marker == 0xFF) { // fill byte
            ++at;
            continue;
        }
        if (marker == 0xD9)
            return !scanSeen;
        if (marker == 0x00 || marker == 0x01 || marker == 0xD8 || (marker >= 0xD0 && marker <= 0xD7)) { // no length
            at += 2;
            continue;
        }
        if (at + 3 >= size)
            return true;
        const qsizetype end = at + 2 + ((qsizetype(byte(at + 2)) << 8) | byte(at + 3));
        if (end > size) // the segment is cut short
            return true;
        scanSeen = scanSeen || marker == 0xDA; // a scan's header; its compressed data follow
        at = end;
    }
    return true;
}

// Walks a GIF's blocks up to the end of the first picture's data.
bool gifEndsEarly(QByteArrayView file)
{
    const auto byte = [&](qsizetype at) { return static_cast<unsigned char>(file[at]); };
    const qsizetype size = file.size();
    // Sub-blocks: a length byte, that many bytes, until a length of 0.
    const auto skipSubBlocks = [&](qsizetype at) -> qsizetype {
        while (at < size) {
            const int length = byte(at);
            if (length == 0)
                return at + 1;
            at += 1 + length;
        }
        return -1;
    };
    qsizetype at = 13;
    if (size < at)
        return true;
    if (byte(10) & 0x80)
        at += 3 * (qsizetype(1) << ((byte(10) & 0x07) + 1)); // global colour table
    while (at < size) {
        const int introducer = byte(at);
        if (introducer == 0x21) { // extension: label, then sub-blocks
            at = skipSubBlocks(at + 2);
            if (at < 0)
                return true;
        } else if (introducer == 0x2C) { // image descriptor
            if (at + 10 > size)
                return true;
            const int flags = byte(at + 9);
            at += 10;
            if (flags & 0x80)
                at += 3 * (qsizetype(1) << ((flags & 0x07) + 1)); // local colour table
            at += 1; // smallest code size
            return at > size || skipSubBlocks(at) < 0;
        } else {
            return true; // the trailer or junk before any picture
        }
    }
    return true;
}

} // namespace

bool endsBeforeFirstPicture(QByteArrayView file)
{
    if (file.startsWith(QByteArrayView("\xFF\xD8", 2)))
        return jpegEndsEarly(file);
    if (file.startsWith("GIF8"))
        return gifEndsEarly(file);
    return false;
}

bool runLengthEndsEarly(QByteArrayView file, qint64 pixelStart, qint64 width, qint64 height, bool fourBit)
{
    if (width <= 0 || height <= 0)
        return false; // not a picture the reader takes at all
    const auto byte = [&](qsizetype at) { return static_cast<unsigned char>(file[at]); };
    const qsizetype size = file.size();
    // The reader decodes into rows of one byte a pixel, padded to four bytes, the bottom row
    // last. A run is cut where that bottom row ends, so what the reader takes of a run is
    // bounded by the room left from its place up to there.
    const qint64 rowStride = (width + 3) / 4 * 4;
    qsizetype at = pixelStart;
    qint64 x = 0;
    qint64 y = 0; // rows from the bottom
    while (y < height) {
        if (at + 2 > size) // the reader wants more
            return true;
        const int count = byte(at);
        const int code = byte(at + 1);
        at += 2;
        const qint64 room = y * rowStride + width - x;
        if (count > 0) { // a run of one index (of two alternating ones with four bits)
            x += std::min<qint64>(count, room);
        } else if (code == 0) { // end of the row
            x = 0;
            ++y;
        } else if (code == 1) { // end of the bitmap
            return false;
        } else if (code == 2) { // a jump right and up, stopping at the last column and the top row
            if (at + 2 > size)
                return true;
            x = std::min<qint64>(x + byte(at), width - 1);
            y = std::min<qint64>(y + byte(at + 1), height - 1);
            at += 2;
        } else { // `code` indexes given one by one, of which the reader takes those that fit,
                 // padded to a whole number of 16-bit words
            const qint64 given = std::min<qint64>(code, room);
            const qsizetype bytes = fourBit ? (given + 1) / 2 : given;
            if (at + bytes > size)
                return true;
            at += (bytes + 1) / 2 * 2;
            x += given;
        }
    }
    return false;
}
