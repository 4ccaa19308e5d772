#pragma once

// GIF files built in code for the loader's tests, with an encoder of their compressed data.

#include <QByteArray>
#include <QList>
#include <QRect>
#include <QRgb>

#include <algorithm>
#include <map>
#include <utility>

namespace GifFixture {

// Packs codes of varying width, low bit first, as GIF data hold them.
class BitWriter {
public:
    void put(int code, int bits)
    {
        accumulated_ |= quint64(code) << held_;
        held_ += bits;
        while (held_ >= 8) {
            bytes_.append(char(accumulated_ & 0xFF));
            accumulated_ >>= 8;
            held_ -= 8;
        }
    }
    QByteArray finish()
    {
        if (held_ > 0)
            bytes_.append(char(accumulated_ & 0xFF));
        held_ = 0;
        accumulated_ = 0;
        return bytes_;
    }

private:
    QByteArray bytes_;
    quint64 accumulated_ = 0;
    int held_ = 0;
};

struct Coding {
    bool clearWhenFull = true; // a clear code when the string table is full, as most encoders do
    bool endCode = true;
};

// The compressed codes of `indexes` (not yet in sub-blocks): strings of indexes found in a
// table that grows to 4096 entries, the code width growing with it.
inline QByteArray compressed(const QList<int>& indexes, int rootBits, Coding coding = {})
{
    constexpr int TableSize = 4096;
    const int clear = 1 << rootBits;
    const int end = clear + 1;
    BitWriter out;
    std::map<std::pair<int, int>, int> table;
    int bits = rootBits + 1;
    int next = clear + 2;
    int prefix = -1;
    bool emittedSinceClear = false;
    out.put(clear, bits);
    for (int index : indexes) {
        if (prefix < 0) {
            prefix = index;
            continue;
        }
        if (const auto found = table.find({prefix, index}); found != table.end()) {
            prefix = found->second;
            continue;
        }
        out.put(prefix, bits);
        emittedSinceClear = true;
        if (next < TableSize) {
            table[{prefix, index}] = next++;
            // The reader adds each entry one code later than here.
            if (next > (1 << bits) && bits < 12)
                ++bits;
        }
        if (next == TableSize && coding.clearWhenFull) {
            out.put(clear, bits);
            table.clear();
            bits = rootBits + 1;
            next = clear + 2;
            emittedSinceClear = false;
        }
        prefix = index;
    }
    if (prefix >= 0) {
        out.put(prefix, bits);
        // Reading that last code, the reader makes its last entry and may widen its codes.
        if (emittedSinceClear && next == (1 << bits) && bits < 12)
            ++bits;
    }
    if (coding.endCode)
        out.put(end, bits);
    return out.finish();
}

// How the codes of zeroRun end.
enum class RunEnd {
    EndCode,
    Damaged, // a clear code, then a code that names no string yet: no GIF holds that
};

// The compressed codes of a run of at least `pixels` pixels of index 0 (not yet in
// sub-blocks), as an encoder that keeps its string table once full writes it: each code
// names the table's newest string, one zero longer than the one before, until the table is
// full; then its last string over and over.
inline QByteArray zeroRun(qint64 pixels, int rootBits, RunEnd end = RunEnd::EndCode)
{
    constexpr int TableSize = 4096;
    const int clear = 1 << rootBits;
    BitWriter out;
    int bits = rootBits + 1;
    out.put(clear, bits);
    out.put(0, bits);
    qint64 written = 1;
    int next = clear + 2; // the entry the reader makes on reading the next code
    while (written < pixels) {
        const int code = std::min(next, TableSize - 1);
        out.put(code, bits);
        written += code - clear; // entry clear + 2 is two zeros, each later one a zero longer
        if (next < TableSize && ++next == (1 << bits) && bits < 12)
            ++bits;
    }
    if (end == RunEnd::Damaged) {
        out.put(clear, bits);
        out.put(clear + 2, rootBits + 1);
    } else {
        out.put(clear + 1, bits);
    }
    return out.finish();
}

// Bytes cut into data sub-blocks of at most 255 bytes; `terminated`: with the empty block
// that ends them.
inline QByteArray subBlocks(const QByteArray& bytes, bool terminated = true)
{
    QByteArray blocks;
    for (qsizetype at = 0; at < bytes.size(); at += 255) {
        const QByteArray block = bytes.mid(at, 255);
        blocks.append(char(block.size()));
        blocks.append(block);
    }
    if (terminated)
        blocks.append(char(0));
    return blocks;
}

// The code of a colour table's size: 2 << code entries.
inline int tableSizeCode(qsizetype entries)
{
    int code = 0;
    while ((2 << code) < entries)
        ++code;
    return code;
}

inline QByteArray colourTable(const QList<QRgb>& colours)
{
    QByteArray table;
    for (QRgb colour : colours) {
        table.append(char(qRed(colour)));
        table.append(char(qGreen(colour)));
        table.append(char(qBlue(colour)));
    }
    table.append(QByteArray(3 * ((2 << tableSizeCode(colours.size())) - colours.size()), char(0)));
    return table;
}

inline void appendLE16(QByteArray& bytes, int value)
{
    bytes.append(char(value & 0xFF));
    bytes.append(char((value >> 8) & 0xFF));
}

struct Gif {
    QSize screen;
    QList<QRgb> globalTable; // empty: none
    int background = 0;
    int transparent = -1; // a graphic control extension naming it, when not -1
    QRect frame;
    QList<QRgb> localTable; // empty: none
    bool interlaced = false;
    QList<int> indexes; // in the order the data give them
    int rootBits = 0;   // 0: from the table's size, at least 2
    Coding coding;

    int codeRootBits() const
    {
        if (rootBits > 0)
            return rootBits;
        const qsizetype entries = localTable.isEmpty() ? globalTable.size() : localTable.size();
        return std::max(2, tableSizeCode(entries) + 1);
    }

    // The file up to the frame's compressed data.
    QByteArray head() const
    {
        QByteArray gif("GIF89a");
        appendLE16(gif, screen.width());
        appendLE16(gif, screen.height());
        gif.append(char(globalTable.isEmpty() ? 0 : 0x80 | tableSizeCode(globalTable.size())));
        gif.append(char(background));
        gif.append(char(0));
        if (!globalTable.isEmpty())
            gif.append(colourTable(globalTable));
        if (transparent >= 0)
            gif.append(QByteArray::fromHex("21f904" "01" "0000") + char(transparent) + char(0));
        gif.append(char(0x2C));
        appendLE16(gif, frame.left());
        appendLE16(gif, frame.top());
        appendLE16(gif, frame.width());
        appendLE16(gif, frame.height());
        gif.append(char((localTable.isEmpty() ? 0 : 0x80 | tableSizeCode(localTable.size())) | (interlaced ? 0x40 : 0)));
        if (!localTable.isEmpty())
            gif.append(colourTable(localTable));
        gif.append(char(codeRootBits()));
        return gif;
    }

    // The frame's data in their sub-blocks.
    QByteArray data() const { return subBlocks(compressed(indexes, codeRootBits(), coding)); }

    QByteArray file() const { return head() + data() + char(0x3B); }
};

// The rows of a frame of `height` rows in the order interlaced data give them.
inline QList<int> interlacedRows(int height)
{
    QList<int> rows;
    for (const auto& [start, step] : {std::pair {0, 8}, {4, 8}, {2, 4}, {1, 2}})
        for (int y = start; y < height; y += step)
            rows.append(y);
    return rows;
}

} // namespace GifFixture
