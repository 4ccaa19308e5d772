/*
 * Finds the tRNS colour key of a 16-bit RGB PNG and where its chunk lies, whitens the pixels of a
 * 64-bit picture that match such a key, and, through DeviceWithout, shows another device with one
 * byte range left out. sixteenBitRgbColourKey walks the chunks after the signature and gives
 * nothing for other depths or colour types, or when IDAT or IEND comes before a six-byte tRNS. The
 * start and end it gives span the whole chunk, which is the kind of range DeviceWithout can leave
 * out.
 */
#include "raster/PngColourKey.h"

#include "raster/ByteStream.h"

#include <QRgba64>

#include <algorithm>
#include <array>
#include <cstring>

namespace {

constexpr qint64 SignatureSize = 8;
constexpr int RgbColourType = 2;

quint32 bigEndian32(const unsigned char* at)
{
    return (quint32(at[0]) << 24) | (quint32(at[1]) << 16) | (quint32(at[2]) << 8) | at[3];
}

quint16 bigEndian16(const unsigned char* at)
{
    return quint16((at[0] << 8) | at[1]);
}

} // namespace

std::optional<PngColourKey> sixteenBitRgbColourKey(QIODevice& file)
{
    // A chunk: its length, its type, its data, a checksum. The header comes first; a tRNS
    // chunk comes before the picture's data.
    ByteStream bytes(file, SignatureSize);
    std::array<unsigned char, 8> chunk {};
    std::array<unsigned char, 13> header {};
    // The first chunk must be IHDR with a length of 13, and all 13 bytes of it must be read.
    if (!bytes.read(reinterpret_cast<char*>(chunk.data()), 8) || std::memcmp(chunk.data() + 4, "IHDR", 4) != 0
        || bigEndian32(chunk.data()) != header.size() || !bytes.read(reinterpret_cast<char*>(header.data()), 13))
        return std::nullopt;
    // Width and height take IHDR's first eight bytes, so the bit depth and colour type are bytes 8
    // and 9.
    const int bitDepth = header[8];
    const int colourType = header[9];
    // skip(4) passes IHDR's checksum.
    if (bitDepth != 16 || colourType != RgbColourType || !bytes.skip(4))
        return std::nullopt;
    for (;;) {
        const qint64 start = bytes.position();
        if (!bytes.read(reinterpret_cast<char*>(chunk.data()), 8))
            return std::nullopt;
        const quint32 length = bigEndian32(chunk.data());
        const char* type = reinterpret_cast<const char*>(chunk.data() + 4);
        if (std::memcmp(type, "IDAT", 4) == 0 || std::memcmp(type, "IEND", 4) == 0)
            return std::nullopt;
        // A tRNS of any other length is skipped like any other chunk.
        if (std::memcmp(type, "tRNS", 4) == 0 && length == 6) {
            std::array<unsigned char, 6> colour {};
            if (!bytes.read(reinterpret_cast<char*>(colour.data()), 6))
                return std::nullopt;
            // The end is start + 8 (length and type) + 6 (data) + 4 (checksum), so start + 18.
            return PngColourKey {start, start + 8 + length + 4, bigEndian16(&colour[0]), bigEndian16(&colour[2]),
                                 bigEndian16(&colour[4])};
        }
        // Widened to qint64 so that a length near 2^32 plus the 4-byte checksum cannot wrap.
        if (!bytes.skip(qint64(length) + 4))
            return std::nullopt;
    }
}

void whitenColourKey(QImage& picture, const PngColourKey& key)
{
    // Only 64-bit formats hold QRgba64 pixels; any other picture is left as it is.
    if (picture.depth() != 64)
        return;
    for (int y = 0; y < picture.height(); ++y) {
        auto* row = reinterpret_cast<QRgba64*>(picture.scanLine(y));
        for (int x = 0; x < picture.width(); ++x)
            if (row[x].red() == key.red && row[x].green() == key.green && row[x].blue() == key.blue)
                row[x] = QRgba64::fromRgba64(0xFFFF, 0xFFFF, 0xFFFF, 0xFFFF);
    }
}

DeviceWithout::DeviceWithout(QIODevice& device, qint64 start, qint64 end)
    : device_(device)
    , start_(start)
    , end_(std::max(start, end))
{
    QIODevice::open(QIODevice::ReadOnly | QIODevice::Unbuffered);
}

bool DeviceWithout::seek(qint64 position)
{
    if (!QIODevice::seek(position))
        return false;
    offset_ = position;
    return true;
}

qint64 DeviceWithout::readData(char* data, qint64 maxSize)
{
    qint64 got = 0;
    while (got < maxSize && offset_ < size()) {
        const bool before = offset_ < start_;
        // Past start_, positions map to end_ onwards: with start 50 and end 68, offset 50 reads
        // from 68.
        const qint64 from = before ? offset_ : offset_ + (end_ - start_);
        // Before the gap a read stops at start_, so the next turn of the loop continues past the
        // gap.
        const qint64 room = before ? start_ - offset_ : size() - offset_;
        if (!device_.seek(from))
            break;
        const qint64 read = device_.read(data + got, std::min(maxSize - got, room));
        // On a failed or empty read it stops and returns what it has got, 0 when nothing.
        if (read <= 0)
            break;
        got += read;
        offset_ += read;
    }
    return got;
}
