#include "raster/GifReader.h"

#include "raster/ByteStream.h"
#include "raster/GifFramePlacer.h"
#include "raster/Picture.h"
#include "raster/PixelMemory.h"

#include <algorithm>
#include <array>
#include <cstdint>

namespace {

using Outcome = GifPicture::Outcome;

constexpr int MaxCodeBits = 12;
constexpr int MaxIndexBits = 8;
constexpr int TableSize = 1 << MaxCodeBits;
constexpr QRgb White = 0xFFFFFFFFu;
constexpr QRgb Black = 0xFF000000u;

constexpr int ExtensionIntroducer = 0x21;
constexpr int ImageSeparator = 0x2C;
constexpr int GraphicControlLabel = 0xF9;
constexpr int HasColourTable = 0x80;
constexpr int Interlaced = 0x40;

int little16(const unsigned char* at)
{
    return at[0] | (at[1] << 8);
}

struct Palette {
    std::array<QRgb, 256> colours {};
    int count = 0; // 0: no table
};

// Reads a colour table of `count` entries of three bytes.
bool readPalette(ByteStream& bytes, int count, Palette& palette)
{
    std::array<unsigned char, 3 * 256> rgb {};
    if (!bytes.read(reinterpret_cast<char*>(rgb.data()), 3 * count))
        return false;
    for (int i = 0; i < count; ++i)
        palette.colours[size_t(i)] = qRgb(rgb[size_t(3 * i)], rgb[size_t(3 * i + 1)], rgb[size_t(3 * i + 2)]);
    palette.count = count;
    return true;
}

int tableEntries(int flags)
{
    return 2 << (flags & 0x07);
}

// Passes over data sub-blocks (a length byte, that many bytes) up to and with their
// terminator of length 0. False when the file ends first.
bool skipSubBlocks(ByteStream& bytes)
{
    for (;;) {
        const int length = bytes.next();
        if (length < 0)
            return false;
        if (length == 0)
            return true;
        if (!bytes.skip(length))
            return false;
    }
}

// The codes of a frame's compressed data, packed low bit first into data sub-blocks.
class CodeReader {
public:
    explicit CodeReader(ByteStream& bytes) : bytes_(bytes) {}

    // The next code of `bits` bits; -1 when the data end first.
    int next(int bits)
    {
        while (held_ < bits) {
            if (blockLeft_ == 0 && !nextBlock())
                return -1;
            const int byte = bytes_.next();
            if (byte < 0) {
                fileEnded_ = true;
                return -1;
            }
            --blockLeft_;
            accumulated_ |= std::uint32_t(byte) << held_;
            held_ += 8;
        }
        const int code = int(accumulated_ & ((1u << bits) - 1));
        accumulated_ >>= bits;
        held_ -= bits;
        return code;
    }

    // Passes over what is left of the data up to their terminator: false when the file
    // ends first.
    bool finish()
    {
        if (fileEnded_)
            return false;
        if (terminated_)
            return true;
        return bytes_.skip(blockLeft_) && skipSubBlocks(bytes_);
    }

private:
    bool nextBlock()
    {
        if (terminated_ || fileEnded_)
            return false;
        const int length = bytes_.next();
        fileEnded_ = length < 0;
        terminated_ = length == 0;
        blockLeft_ = std::max(length, 0);
        return length > 0;
    }

    ByteStream& bytes_;
    std::uint32_t accumulated_ = 0;
    int held_ = 0;
    int blockLeft_ = 0;
    bool terminated_ = false;
    bool fileEnded_ = false;
};

// Decodes a frame's compressed data (variable-length codes, a string table growing to 4096
// entries) into the placer until the frame is full. Damaged codes end it with false. Every
// code is read and checked; a string is worked out index by index only when it puts a pixel
// on the picture (`workedOut` counts those indexes), else the placer passes over it.
bool decodeFrame(CodeReader& codes, int rootBits, FramePlacer& placer, const std::array<QRgb, 256>& colourOf,
                 qint64& workedOut)
{
    const int clear = 1 << rootBits;
    const int end = clear + 1;
    // Each entry is an earlier one's string (`prefix`) and one index more (`suffix`), with
    // the length and first index of the whole; a root is the one index it stands for.
    std::array<std::uint16_t, TableSize> prefix {};
    std::array<std::uint8_t, TableSize> suffix {};
    std::array<std::uint16_t, TableSize> length {};
    std::array<std::uint8_t, TableSize> first {};
    for (int root = 0; root < clear; ++root) {
        suffix[size_t(root)] = first[size_t(root)] = std::uint8_t(root);
        length[size_t(root)] = 1;
    }
    std::array<std::uint8_t, TableSize> string {};
    int bits = rootBits + 1;
    int next = clear + 2;
    int previous = -1;
    while (placer.pixelsLeft() > 0) {
        const int code = codes.next(bits);
        if (code < 0 || code == end)
            return true; // the data end early: the caller sees pixels left
        if (code == clear) {
            bits = rootBits + 1;
            next = clear + 2;
            previous = -1;
            continue;
        }
        if (previous < 0) {
            if (code >= clear)
                return false;
        } else {
            if (code > next || (code == next && next == TableSize))
                return false;
            if (next < TableSize) {
                // The previous string and the first index of this code's, which is the
                // previous string's own when this code names the entry made now.
                const auto entry = size_t(next);
                prefix[entry] = std::uint16_t(previous);
                suffix[entry] = first[size_t(code == next ? previous : code)];
                length[entry] = std::uint16_t(length[size_t(previous)] + 1);
                first[entry] = first[size_t(previous)];
                if (++next == (1 << bits) && bits < MaxCodeBits)
                    ++bits;
            }
        }
        previous = code;

        const int stringLength = length[size_t(code)];
        const qint64 count = std::min<qint64>(stringLength, placer.pixelsLeft());
        if (!placer.reachesPicture(count)) {
            placer.skip(count);
            continue;
        }
        int at = code;
        for (int i = stringLength - 1; i >= 0; --i) {
            string[size_t(i)] = suffix[size_t(at)];
            at = prefix[size_t(at)];
        }
        workedOut += stringLength;
        for (qint64 i = 0; i < count; ++i)
            placer.put(colourOf[string[size_t(i)]]);
    }
    return true;
}

// What comes before the first frame that matters to it: the transparent index of the last
// graphic control extension (-1: none).
struct BeforeFrame {
    Outcome outcome = Outcome::Read;
    int transparent = -1;
};

BeforeFrame passToFirstFrame(ByteStream& bytes)
{
    BeforeFrame before;
    for (;;) {
        const int introducer = bytes.next();
        if (introducer == ImageSeparator)
            return before;
        if (introducer < 0) {
            before.outcome = Outcome::CutShort;
            return before;
        }
        if (introducer != ExtensionIntroducer) { // the trailer, or what no GIF holds, before any picture
            before.outcome = Outcome::Damaged;
            return before;
        }
        const int label = bytes.next();
        if (label == GraphicControlLabel) {
            const int length = bytes.next();
            std::array<unsigned char, 255> block {};
            if (length < 0 || !bytes.read(reinterpret_cast<char*>(block.data()), length)) {
                before.outcome = Outcome::CutShort;
                return before;
            }
            if (length >= 4)
                before.transparent = (block[0] & 0x01) ? block[3] : -1;
            if (length == 0)
                continue; // that was the terminator
        }
        if (label < 0 || !skipSubBlocks(bytes)) {
            before.outcome = Outcome::CutShort;
            return before;
        }
    }
}

GifPicture outcome(Outcome outcome, QSize size = QSize())
{
    GifPicture picture;
    picture.outcome = outcome;
    picture.size = size;
    return picture;
}

} // namespace

GifPicture readGif(QIODevice& device)
{
    ByteStream bytes(device, 0);
    std::array<unsigned char, 13> header {};
    if (!bytes.read(reinterpret_cast<char*>(header.data()), qint64(header.size())))
        return outcome(Outcome::CutShort);
    if (QByteArrayView(reinterpret_cast<const char*>(header.data()), 6) != "GIF87a"
        && QByteArrayView(reinterpret_cast<const char*>(header.data()), 6) != "GIF89a")
        return outcome(Outcome::Damaged);
    const int screenWidth = little16(&header[6]);
    const int screenHeight = little16(&header[8]);
    if (pictureTooLarge(screenWidth, screenHeight))
        return outcome(Outcome::TooLarge, QSize(screenWidth, screenHeight));
    const int screenFlags = header[10];
    const int backgroundIndex = header[11];
    Palette global;
    if ((screenFlags & HasColourTable) && !readPalette(bytes, tableEntries(screenFlags), global))
        return outcome(Outcome::CutShort);

    const BeforeFrame before = passToFirstFrame(bytes);
    if (before.outcome != Outcome::Read)
        return outcome(before.outcome);
    std::array<unsigned char, 9> descriptor {};
    if (!bytes.read(reinterpret_cast<char*>(descriptor.data()), qint64(descriptor.size())))
        return outcome(Outcome::CutShort);
    const QRect frame(little16(&descriptor[0]), little16(&descriptor[2]), little16(&descriptor[4]),
                      little16(&descriptor[6]));
    const int frameFlags = descriptor[8];

    const int width = screenWidth != 0 ? screenWidth : frame.left() + frame.width();
    const int height = screenHeight != 0 ? screenHeight : frame.top() + frame.height();
    const QSize size(width, height);
    if (width == 0 || height == 0)
        return outcome(Outcome::Damaged, size);
    if (pictureTooLarge(width, height))
        return outcome(Outcome::TooLarge, size);

    Palette local;
    if ((frameFlags & HasColourTable) && !readPalette(bytes, tableEntries(frameFlags), local))
        return outcome(Outcome::CutShort, size);
    const Palette& palette = local.count > 0 ? local : global;
    std::array<QRgb, 256> colourOf {};
    for (int index = 0; index < 256; ++index) {
        if (palette.count == 0)
            colourOf[size_t(index)] = Black;
        else
            colourOf[size_t(index)] = index < palette.count ? palette.colours[size_t(index)] : White;
    }
    if (before.transparent >= 0)
        colourOf[size_t(before.transparent)] = White;

    const int rootBits = bytes.next();
    if (rootBits < 0)
        return outcome(Outcome::CutShort, size);
    // Colour indexes have eight bits at most, so the codes that stand for one do too.
    if (rootBits < 1 || rootBits > MaxIndexBits)
        return outcome(Outcome::Damaged, size);

    GifPicture picture = outcome(Outcome::Read, size);
    picture.image = newPicture(size, QImage::Format_RGB32);
    if (picture.image.isNull())
        return outcome(Outcome::NoMemory, size);
    QRgb background = Black;
    if (before.transparent >= 0)
        background = White;
    else if (global.count > 0)
        background = backgroundIndex < global.count ? global.colours[size_t(backgroundIndex)] : White;
    picture.image.fill(background);

    CodeReader codes(bytes);
    FramePlacer placer(picture.image, frame, frameFlags & Interlaced);
    if (!decodeFrame(codes, rootBits, placer, colourOf, picture.pixelsWorkedOut))
        return outcome(Outcome::Damaged, size);
    if (placer.pixelsLeft() > 0 || !codes.finish())
        return outcome(Outcome::CutShort, size);
    return picture;
}
