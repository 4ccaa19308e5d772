#include "ReferenceLines.h"
#include "raster/PenShape.h"
#include "raster/PixelRows.h"
#include "raster/SegmentRaster.h"

#include <QImage>
#include <QRandomGenerator>
#include <QTest>

#include <vector>

namespace {

QImage blank(QSize size)
{
    QImage image(size, QImage::Format_RGB32);
    image.fill(0xFFFFFFFFu);
    return image;
}

// The segments drawn in full one after the other with the reference line.
QImage drawnOneByOne(QSize size, int penWidth, const std::vector<PenSegment>& segments)
{
    QImage image = blank(size);
    for (const PenSegment& s : segments)
        referenceWideSegment(image, penWidth, s.x1, s.y1, s.x2, s.y2, s.pixel);
    return image;
}

QImage drawnByRows(QSize size, int penWidth, const std::vector<PenSegment>& segments)
{
    QImage image = blank(size);
    drawWideSegmentsByRows(PixelRows(image), PenShape(penWidth), segments);
    return image;
}

// Each segment a colour of its own, so that any pixel taken from the wrong segment shows.
std::vector<PenSegment> randomSegments(quint32 seed, int count, QRect endsWithin)
{
    QRandomGenerator random(seed);
    std::vector<PenSegment> out;
    for (int i = 0; i < count; ++i) {
        const auto coordinate = [&](int low, int high) { return static_cast<std::int64_t>(random.bounded(low, high + 1)); };
        out.push_back({coordinate(endsWithin.left(), endsWithin.right()), coordinate(endsWithin.top(), endsWithin.bottom()),
                       coordinate(endsWithin.left(), endsWithin.right()), coordinate(endsWithin.top(), endsWithin.bottom()),
                       0xFF000000u | static_cast<std::uint32_t>(i + 1)});
    }
    return out;
}

// Parallel bands a pixel or half a pixel apart, as a gradient lays them.
std::vector<PenSegment> bands(QPoint from, QPoint to, QPoint step, int count)
{
    std::vector<PenSegment> out;
    for (int i = 0; i < count; ++i)
        out.push_back({from.x() + step.x() * i, from.y() + step.y() * i, to.x() + step.x() * i, to.y() + step.y() * i,
                       0xFF000000u | static_cast<std::uint32_t>(i + 1)});
    return out;
}

} // namespace

class SegmentBatchTest : public QObject {
    Q_OBJECT
private slots:
    // Row by row, every pixel ends with the colour of the last segment drawn over it.
    void sameAsOneByOne_data()
    {
        QTest::addColumn<QSize>("size");
        QTest::addColumn<int>("penWidth");
        QTest::addColumn<std::vector<PenSegment>>("segments");

        const QSize size(40, 30);
        QTest::newRow("crossing, ends in and around the picture")
            << size << 3 << randomSegments(7, 300, QRect(QPoint(-20, -15), QPoint(60, 45)));
        QTest::newRow("crossing, even pen") << size << 4 << randomSegments(11, 200, QRect(QPoint(-10, -10), QPoint(50, 40)));
        QTest::newRow("dots and short strokes") << size << 3 << randomSegments(13, 300, QRect(QPoint(-2, -2), QPoint(6, 6)));
        QTest::newRow("far outside, a few crossing") << size << 5 << randomSegments(17, 100, QRect(QPoint(-4000, -3000), QPoint(4000, 3000)));
        QTest::newRow("vertical bands") << size << 3 << bands({-3, -60}, {-3, 90}, {1, 0}, 50);
        QTest::newRow("horizontal bands, back up the picture") << size << 3 << bands({-50, 40}, {90, 40}, {0, -1}, 50);
        QTest::newRow("skewed bands") << size << 3 << bands({-30, 60}, {70, -40}, {1, 1}, 45);
        QTest::newRow("bands with gaps between them") << size << 3 << bands({-3, -60}, {20, 90}, {4, 0}, 15);
        QTest::newRow("bands a pixel apart, back and forth")
            << size << 3 << [] {
                   std::vector<PenSegment> out = bands({-3, -60}, {5, 90}, {1, 0}, 30);
                   const std::vector<PenSegment> back = bands({40, 90}, {32, -60}, {-1, 0}, 30);
                   out.insert(out.end(), back.begin(), back.end());
                   return out;
               }();
        QTest::newRow("tall picture, skewed bands") << QSize(37, 301) << 3 << bands({-200, 350}, {230, -40}, {1, 0}, 40);
        QTest::newRow("tall picture, random") << QSize(37, 301) << 6 << randomSegments(23, 200, QRect(QPoint(-20, -20), QPoint(60, 320)));
        QTest::newRow("one row picture") << QSize(40, 1) << 3 << randomSegments(19, 50, QRect(QPoint(-5, -3), QPoint(45, 3)));
        QTest::newRow("nothing") << size << 3 << std::vector<PenSegment>{};
    }

    void sameAsOneByOne()
    {
        QFETCH(QSize, size);
        QFETCH(int, penWidth);
        QFETCH(std::vector<PenSegment>, segments);

        const QImage expected = drawnOneByOne(size, penWidth, segments);
        QCOMPARE(drawnByRows(size, penWidth, segments), expected);
    }
};

Q_DECLARE_METATYPE(std::vector<PenSegment>)

QTEST_MAIN(SegmentBatchTest)
#include "tst_segmentbatch.moc"
