/*
 * Checks that drawWideSegment colours exactly the pixels referenceWideSegment does. For each
 * picture size and pen width, every segment from segmentsFor is drawn by both functions onto
 * copies of one speckled background, and the two images must be equal. The random background makes
 * a pixel written by only one of them show as a difference. Both images are reset to the
 * background before each segment, so no segment's result depends on earlier ones.
 */
#include "ReferenceLines.h"
#include "raster/PenShape.h"
#include "raster/PixelRows.h"
#include "raster/SegmentRaster.h"

#include <QImage>
#include <QRandomGenerator>
#include <QTest>

#include <array>
#include <cstring>
#include <cstdint>
#include <vector>

namespace {

using Ends = std::array<std::int64_t, 4>; // x1, y1, x2, y2

// Every pixel a colour of its own, so that a pixel drawn that should have been left shows.
QImage speckled(QSize size, quint32 seed)
{
    QImage image(size, QImage::Format_RGB32);
    QRandomGenerator random(seed);
    // The mask forces full alpha and keeps every colour below 0xFFFFFE; the seed makes the same
    // picture for the same width.
    for (int y = 0; y < size.height(); ++y)
        for (int x = 0; x < size.width(); ++x)
            image.setPixel(x, y, 0xFF000000u | (random.generate() & 0xFFFFFEu));
    return image;
}

// The segments a line may be: every direction round the compass (the axes, the diagonals,
// steep and shallow ones, lengths that are whole numbers), lines of no length, lines that run
// along or just beyond each edge, lines far outside or crossing from far away, and random ones.
std::vector<Ends> segmentsFor(QSize size, int width, quint32 seed)
{
    std::vector<Ends> out;
    const std::int64_t w = size.width();
    const std::int64_t h = size.height();
    const std::int64_t cx = w / 2;
    const std::int64_t cy = h / 2;
    const std::vector<std::array<std::int64_t, 2>> directions{
        {1, 0}, {0, 1}, {1, 1}, {1, 2}, {2, 1}, {3, 4}, {4, 3}, {5, 12}, {12, 5}, {20, 21}, {1, 7}, {7, 1}, {1, 1000}, {1000, 1}};
    for (const auto& [dx, dy] : directions)
        for (const std::int64_t sx : {1, -1})
            for (const std::int64_t sy : {1, -1})
                for (const std::int64_t length : {1, 2, 3, 17, 400}) {
                    // The longer axis moves exactly `length` and the other is scaled and truncated
                    // toward zero: direction {3, 4}, length 17, sy -1 gives lx = 51 / 4 = 12 and
                    // ly = -17.
                    const std::int64_t lx = sx * dx * length / std::max(dx, dy);
                    const std::int64_t ly = sy * dy * length / std::max(dx, dy);
                    out.push_back({cx, cy, cx + lx, cy + ly});
                    // The same offset centred on the middle: lx 12 runs from cx - 6 to cx + 6, and
                    // ly -17 from cy + 8 to cy - 9.
                    out.push_back({cx - lx / 2, cy - ly / 2, cx + lx - lx / 2, cy + ly - ly / 2});
                }
    const std::int64_t half = width / 2;
    // Points with no length at, just outside and half a pen width outside each edge, and at the
    // centre.
    for (const std::int64_t x : {std::int64_t{-1}, std::int64_t{0}, cx, w - 1, w, -half, w - 1 + half})
        for (const std::int64_t y : {std::int64_t{-1}, std::int64_t{0}, cy, h - 1, h, -half, h - 1 + half})
            out.push_back({x, y, x, y});
    for (const std::int64_t edge : {std::int64_t{0}, std::int64_t{-1}, -half - 1, w - 1 + half}) {
        out.push_back({edge, -50, edge, h + 50});
        out.push_back({-50, edge, w + 50, edge});
        out.push_back({edge, -50, edge + 1, h + 50});
        out.push_back({-50, edge, w + 50, edge + 1});
    }
    // The largest 32-bit value; 64-bit ends keep differences such as 2 * far from overflowing.
    constexpr std::int64_t far = 2147483647;
    out.push_back({-far, -far, far, far});
    out.push_back({-far, cy, far, cy + 1});
    out.push_back({cx, -far, cx + 3, far});
    out.push_back({-far, far, far, -far + 12345});
    out.push_back({-1000000, -999000, 1000000, 1000500});
    out.push_back({far, far, far - 10, far});

    QRandomGenerator random(seed);
    const auto within = [&](std::int64_t low, std::int64_t high) {
        // bounded excludes its upper limit, so the + 1 makes `high` reachable.
        return static_cast<std::int64_t>(random.bounded(static_cast<qint64>(low), static_cast<qint64>(high + 1)));
    };
    // Random ends may lie up to a pen width and three pixels beyond each edge.
    const std::int64_t margin = width + 3;
    for (int i = 0; i < 150; ++i)
        out.push_back({within(-margin, w + margin), within(-margin, h + margin), within(-margin, w + margin), within(-margin, h + margin)});
    for (int i = 0; i < 30; ++i)
        out.push_back({within(-100000, 100000), within(-100000, 100000), within(-100000, 100000), within(-100000, 100000)});
    return out;
}

} // namespace

class WideLinesTest : public QObject {
    Q_OBJECT
private slots:
    // A wide line covers the pixels the reference line covers, and only those.
    void sameAsReference_data()
    {
        QTest::addColumn<QSize>("size");
        QTest::addColumn<int>("width");
        // Every width from 2 to 100 on a picture with odd sides; chosen widths on even,
        // one-pixel-thin and tall pictures.
        for (int width = 2; width <= 100; ++width)
            QTest::addRow("width %d, odd picture", width) << QSize(67, 53) << width;
        for (const int width : {2, 3, 4, 7, 10, 11, 64, 100}) {
            QTest::addRow("width %d, even picture", width) << QSize(64, 48) << width;
            QTest::addRow("width %d, one row", width) << QSize(40, 1) << width;
            QTest::addRow("width %d, one column", width) << QSize(1, 40) << width;
        }
        for (const int width : {2, 3, 10, 33})
            QTest::addRow("width %d, tall picture", width) << QSize(123, 1500) << width;
    }

    void sameAsReference()
    {
        QFETCH(QSize, size);
        QFETCH(int, width);
        const QImage background = speckled(size, static_cast<quint32>(width));
        const PenShape pen(width);
        QImage drawn = background.copy();
        QImage expected = background.copy();
        // A raw byte copy, valid because both images are copies of the background with the same
        // size, format and row layout.
        const auto restore = [&](QImage& image) { std::memcpy(image.bits(), background.constBits(), background.sizeInBytes()); };
        for (const Ends& e : segmentsFor(size, width, static_cast<quint32>(width * 7 + size.width()))) {
            restore(drawn);
            drawWideSegment(PixelRows(drawn), pen, e[0], e[1], e[2], e[3], 0xFF102030u);
            restore(expected);
            referenceWideSegment(expected, width, e[0], e[1], e[2], e[3], 0xFF102030u);
            // A failure message names the segment's ends so the case can be reproduced.
            QVERIFY2(drawn == expected, qPrintable(QStringLiteral("(%1, %2) - (%3, %4)").arg(e[0]).arg(e[1]).arg(e[2]).arg(e[3])));
        }
    }
};

QTEST_MAIN(WideLinesTest)
#include "tst_widelines.moc"
