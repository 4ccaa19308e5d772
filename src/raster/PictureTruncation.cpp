#include "raster/PictureTruncation.h"

#include "raster/ByteStream.h"

#include <QByteArray>

#include <algorithm>
#include <set>

namespace {

constexpr int StartOfImage = 0xD8;
constexpr int EndOfImage = 0xD9;
constexpr int StartOfScan = 0xDA;
// What `segmentMarker` gives where a byte other than 0xFF stands: no marker's code.
constexpr int NotAMarker = 0x100;

bool isRestart(int marker)
{
    return marker >= 0xD0 && marker <= 0xD7;
}

// The markers that stand alone, without a length or content.
bool standsAlone(int marker)
{
    return marker == 0x01 || isRestart(marker);
}

// Whether `marker` can begin a segment where one must begin: the standalone 0x01 and the
// codes from 0xC0 on, but for a second start of the image. The reserved codes below 0xC0
// and 0x00 cannot.
bool beginsASegment(int marker)
{
    return marker == 0x01 || (marker >= 0xC0 && marker <= 0xFE && marker != StartOfImage);
}

// The start of a frame: 0xC0 to 0xCF but for 0xC4 (Huffman tables), 0xC8 (reserved) and
// 0xCC (arithmetic conditioning).
bool isFrameHeader(int marker)
{
    return marker >= 0xC0 && marker <= 0xCF && marker != 0xC4 && marker != 0xC8 && marker != 0xCC;
}

// The start of a frame whose components each come whole in their scans: baseline, extended
// and lossless, with Huffman or arithmetic coding.
bool isSequentialFrame(int marker)
{
    return marker == 0xC0 || marker == 0xC1 || marker == 0xC3 || marker == 0xC9 || marker == 0xCB;
}

// The byte after a 0xFF and the fill bytes (more 0xFF) that may follow it; -1 at the end.
int codeAfterFill(ByteStream& bytes)
{
    int code = bytes.next();
    while (code == 0xFF)
        code = bytes.next();
    return code;
}

// The marker of the segment that must begin here: 0xFF, fill bytes, the marker's code. -1
// when the file ends first; NotAMarker when a byte other than 0xFF stands here.
int segmentMarker(ByteStream& bytes)
{
    const int first = bytes.next();
    if (first != 0xFF)
        return first < 0 ? -1 : NotAMarker;
    return codeAfterFill(bytes);
}

// Passes over a scan's compressed data, in which any byte may stand and a 0xFF is followed
// by 0x00 (a 0xFF of the data) or a restart marker, and gives the marker that ends them; -1
// when the file ends first.
int markerAfterScanData(ByteStream& bytes)
{
    for (int byte = bytes.next(); byte >= 0; byte = bytes.next()) {
        if (byte != 0xFF)
            continue;
        const int code = codeAfterFill(bytes);
        if (code != 0x00 && !isRestart(code))
            return code;
    }
    return -1;
}

int byteAt(const QByteArray& content, qsizetype at)
{
    return at < content.size() ? static_cast<unsigned char>(content[at]) : -1;
}

// The component identifiers a frame or scan header lists: their count at `countAt`, then
// entries of `entryBytes` bytes that each begin with one.
std::set<int> componentIds(const QByteArray& content, qsizetype countAt, qsizetype entryBytes)
{
    std::set<int> components;
    const int count = byteAt(content, countAt);
    for (int i = 0; i < count && byteAt(content, countAt + 1 + entryBytes * i) >= 0; ++i)
        components.insert(byteAt(content, countAt + 1 + entryBytes * i));
    return components;
}

} // namespace

// A JPEG is complete when its segments, each one whole, and the compressed data of its scans
// lead up to an end-of-image marker after a frame header and at least one scan, and, for a
// sequential JPEG, after a scan of each of its components (a reader fills a component no scan
// gave with grey). The segments are skipped by their lengths, so a thumbnail stored in one of
// them (with markers of its own) is not taken for the picture. Where a segment must begin
// (after the start marker and after each segment) only a marker can stand, after fill bytes;
// inside compressed data any byte can, and a 0xFF is followed by 0x00 or a restart marker,
// so any other marker there ends the scan's data. A progressive JPEG cut right between two
// scans cannot be told from one of fewer scans.
JpegStructure jpegStructure(QIODevice& device)
{
    ByteStream bytes(device, 2); // after the start-of-image marker
    bool frameSeen = false;
    bool scanSeen = false;
    std::set<int> unscanned; // the components of a sequential frame that no scan has given yet
    for (int marker = segmentMarker(bytes);;) {
        if (marker < 0)
            return JpegStructure::CutShort;
        if (marker == EndOfImage) {
            if (!frameSeen)
                return JpegStructure::NoFrame;
            return scanSeen && unscanned.empty() ? JpegStructure::Whole : JpegStructure::CutShort;
        }
        if (!beginsASegment(marker) || (marker == StartOfScan && !frameSeen))
            return frameSeen ? JpegStructure::Damaged : JpegStructure::NoFrame;
        if (!standsAlone(marker)) {
            const int high = bytes.next();
            const int low = bytes.next();
            if (low < 0)
                return JpegStructure::CutShort;
            // A length below 2 counts its own two bytes only, as the readers take it.
            const qint64 length = std::max((high << 8 | low) - 2, 0);
            if (isSequentialFrame(marker) || marker == StartOfScan) {
                QByteArray content(length, Qt::Uninitialized);
                if (!bytes.read(content.data(), length))
                    return JpegStructure::CutShort;
                if (marker == StartOfScan) {
                    scanSeen = true;
                    for (int component : componentIds(content, 0, 2))
                        unscanned.erase(component);
                } else {
                    unscanned = componentIds(content, 5, 3); // after the precision and the sizes
                }
            } else if (!bytes.skip(length)) {
                return JpegStructure::CutShort; // the segment is cut short
            }
            frameSeen = frameSeen || isFrameHeader(marker);
        }
        marker = marker == StartOfScan ? markerAfterScanData(bytes) : segmentMarker(bytes);
    }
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
