/*
 * Reads and writes the swatch file. Bytes are decoded as UTF-8 sequence by sequence, with
 * Windows-1252 for any byte outside a valid sequence. Each non-empty line becomes a swatch, or is
 * kept byte for byte together with its line number and the count of swatches before it. Writing
 * rebuilds the text from the swatches, puts every kept line back after the same number of
 * swatches, and hands the text to writeWholeFile, whose callback reports whether all bytes were
 * written.
 */
#include "colours/SwatchFile.h"

#include "raster/WholeFileWrite.h"

#include <QIODevice>

#include <array>
#include <limits>
#include <optional>

namespace {
// Windows-1252 for 0x80..0x9F; the other bytes are Latin-1. Unassigned bytes stay as
// their Latin-1 control characters.
constexpr std::array<char16_t, 32> Cp1252High{
    0x20AC, 0x0081, 0x201A, 0x0192, 0x201E, 0x2026, 0x2020, 0x2021, 0x02C6, 0x2030, 0x0160,
    0x2039, 0x0152, 0x008D, 0x017D, 0x008F, 0x0090, 0x2018, 0x2019, 0x201C, 0x201D, 0x2022,
    0x2013, 0x2014, 0x02DC, 0x2122, 0x0161, 0x203A, 0x0153, 0x009D, 0x017E, 0x0178};

QChar fromCp1252(unsigned char byte)
{
    if (byte >= 0x80 && byte <= 0x9F)
        return QChar(Cp1252High[byte - 0x80]);
    return QChar(byte);
}

// The length of the valid UTF-8 sequence that starts at i, or 0 when there is none.
int utf8SequenceLength(const QByteArray& bytes, qsizetype i)
{
    const auto b0 = static_cast<unsigned char>(bytes[i]);
    int length = 0;
    if (b0 < 0x80)
        return 1;
    // Only bytes that can start a valid sequence count as lead bytes; 0x80..0xC1 and 0xF5 and
    // above give 0 and are read as single bytes.
    if (b0 >= 0xC2 && b0 <= 0xDF)
        length = 2;
    else if (b0 >= 0xE0 && b0 <= 0xEF)
        length = 3;
    else if (b0 >= 0xF0 && b0 <= 0xF4)
        length = 4;
    else
        return 0;
    // A sequence cut off by the end of the bytes is not valid.
    if (i + length > bytes.size())
        return 0;
    for (int k = 1; k < length; ++k) {
        if ((static_cast<unsigned char>(bytes[i + k]) & 0xC0) != 0x80)
            return 0;
    }
    const auto b1 = static_cast<unsigned char>(bytes[i + 1]);
    if ((b0 == 0xE0 && b1 < 0xA0) || (b0 == 0xED && b1 > 0x9F) || (b0 == 0xF0 && b1 < 0x90) ||
        (b0 == 0xF4 && b1 > 0x8F))
        return 0; // overlong, surrogate or beyond U+10FFFF
    return length;
}
}

QString decodeTextFile(const QByteArray& bytes)
{
    QString text;
    text.reserve(bytes.size());
    qsizetype i = 0;
    // Each sequence is decided on its own: C3 A9 is one UTF-8 character, while a lone E9 is read
    // as one Windows-1252 byte, and both give U+00E9.
    while (i < bytes.size()) {
        const int length = utf8SequenceLength(bytes, i);
        if (length == 0) {
            text += fromCp1252(static_cast<unsigned char>(bytes[i]));
            ++i;
        } else {
            text += QString::fromUtf8(bytes.constData() + i, length);
            i += length;
        }
    }
    return text;
}

namespace {
// The colour of a swatch line: a decimal 32-bit number, a minus sign only before a
// negative one, nothing else.
std::optional<ColorValue> swatchColour(QStringView text)
{
    // The digits are checked before toInt, so a plus sign, blanks or a bare minus give no colour;
    // toInt still fails, giving none, on numbers outside 32 bits.
    const QStringView digits = text.startsWith(QLatin1Char('-')) ? text.mid(1) : text;
    if (digits.isEmpty())
        return std::nullopt;
    for (const QChar c : digits)
        if (c < QLatin1Char('0') || c > QLatin1Char('9'))
            return std::nullopt;
    bool ok = false;
    const int colour = text.toInt(&ok, 10);
    if (!ok)
        return std::nullopt;
    return colour;
}

std::optional<SwatchEntry> swatchOfLine(const QByteArray& line)
{
    const QString text = decodeTextFile(line);
    // Only the first blank splits: "255 Deep blue" is colour 255 named Deep blue, "255" has no
    // name, and " 255" has an empty colour field and is kept.
    const qsizetype blank = text.indexOf(QLatin1Char(' '));
    const std::optional<ColorValue> colour = swatchColour(blank < 0 ? QStringView(text) : QStringView(text).left(blank));
    if (!colour)
        return std::nullopt;
    return SwatchEntry{*colour, blank < 0 ? QString() : text.mid(blank + 1).trimmed()};
}
} // namespace

SwatchFileContent ParseSwatchFile(const QByteArray& bytes)
{
    SwatchFileContent content;
    // Lines are split at LF with a trailing CR removed, so LF and CR LF files read alike; the
    // empty piece after a final line end is dropped.
    const QList<QByteArray> lines = bytes.split('\n');
    for (qsizetype i = 0; i < lines.size(); ++i) {
        QByteArray line = lines[i];
        if (line.endsWith('\r'))
            line.chop(1);
        if (line.isEmpty())
            continue;
        if (const std::optional<SwatchEntry> swatch = swatchOfLine(line))
            content.swatches.append(*swatch);
        else
            content.keptLines.append({static_cast<int>(i + 1), static_cast<int>(content.swatches.size()), line});
    }
    return content;
}

QByteArray SwatchFileText(const QList<SwatchEntry>& swatches, const QList<KeptSwatchLine>& keptLines)
{
    QByteArray text;
    qsizetype kept = 0;
    const auto keepLinesBefore = [&](qsizetype swatch) {
        // Writes every kept line whose swatchesBefore is at most the index, so one with
        // swatchesBefore 2 goes out just before the third swatch. The final call with the largest
        // index writes the rest, so lines past a shortened palette land at the end.
        for (; kept < keptLines.size() && keptLines[kept].swatchesBefore <= swatch; ++kept)
            text += keptLines[kept].bytes + "\r\n";
    };
    for (qsizetype i = 0; i < swatches.size(); ++i) {
        keepLinesBefore(i);
        QString name = swatches[i].name;
        name.replace(QLatin1Char('\r'), QLatin1Char(' ')).replace(QLatin1Char('\n'), QLatin1Char(' '));
        // A swatch with no name is written with a trailing blank, which reading trims away again.
        text += (QString::number(swatches[i].color) + QLatin1Char(' ') + name).toUtf8() + "\r\n";
    }
    keepLinesBefore(std::numeric_limits<qsizetype>::max());
    text += "\r\n";
    return text;
}

QString WriteSwatchFile(const QString& path, const QList<SwatchEntry>& swatches,
                        const QList<KeptSwatchLine>& keptLines)
{
    const QByteArray bytes = SwatchFileText(swatches, keptLines);
    return writeWholeFile(path, [&bytes](QIODevice& file) { return file.write(bytes) == bytes.size(); });
}
