#include "ReferenceLines.h"
#include "raster/PenShape.h"
#include "raster/PixelRows.h"
#include "raster/SegmentRaster.h"

#include <QImage>
#include <QRandomGenerator>
#include <QTest>

#include <cmath>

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

// The same segments with their colours in runs: `run` segments one after the other share one.
std::vector<PenSegment> inRuns(std::vector<PenSegment> segments, int run)
{
    for (size_t i = 0; i < segments.size(); ++i)
        segments[i].pixel = 0xFF000000u | static_cast<std::uint32_t>(i / static_cast<size_t>(run) + 1);
    return segments;
}

// Bands laid as a gradient lays them: the guide from `from` to `to` moved along `along` by half
// a unit at a time, its ends rounded to whole pixels, a band left out when its start repeats
// the one before; `run` bands one after the other share a colour.
std::vector<PenSegment> laidBands(QPointF from, QPointF to, QPointF along, int count, int run)
{
    std::vector<PenSegment> out;
    for (int i = 0; i < 2 * count; ++i) {
        const double t = 0.5 * i;
        const PenSegment band{std::llrint(from.x() + along.x() * t), std::llrint(from.y() + along.y() * t),
                              std::llrint(to.x() + along.x() * t), std::llrint(to.y() + along.y() * t), 0};
        if (!out.empty() && out.back().x1 == band.x1 && out.back().y1 == band.y1)
            continue;
        out.push_back(band);
    }
    return inRuns(out, run);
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
        // Runs of one colour: where the bands of a run follow on from one another their
        // spans join, and a row takes the run's two ends only.
        QTest::newRow("vertical bands in runs") << size << 3 << inRuns(bands({-3, -60}, {-3, 90}, {1, 0}, 50), 8);
        QTest::newRow("vertical bands leftwards in runs") << size << 3 << inRuns(bands({45, -60}, {45, 90}, {-1, 0}, 50), 7);
        QTest::newRow("skewed bands in runs") << size << 3 << inRuns(bands({-30, 60}, {70, -40}, {1, 1}, 45), 5);
        QTest::newRow("horizontal bands in runs") << size << 3 << inRuns(bands({-50, 40}, {90, 40}, {0, -1}, 50), 6);
        QTest::newRow("bands with gaps, in runs") << size << 3 << inRuns(bands({-3, -60}, {20, 90}, {4, 0}, 15), 4);
        // Sides of slope 4:3 with an even pen land on pixel centres in some rows.
        QTest::newRow("bands whose sides meet pixel centres, in runs") << size << 4 << inRuns(bands({-40, -30}, {40, 30}, {1, 0}, 60), 10);
        // Side by side at the top, crossed over at the bottom: the order of their spans turns.
        QTest::newRow("segments of one colour crossing over") << size << 3 << [] {
            std::vector<PenSegment> out;
            for (std::int64_t i = 0; i < 12; ++i)
                out.push_back({8 + i, -5, 30 - i, 35, 0xFF000001u});
            return out;
        }();
        QTest::newRow("one run, even pen") << size << 4 << inRuns(bands({-30, 60}, {70, -40}, {1, 0}, 60), 60);
        QTest::newRow("random segments in runs") << size << 3 << inRuns(randomSegments(29, 300, QRect(QPoint(-20, -15), QPoint(60, 45))), 3);
        for (const auto& [name, along] : {std::pair{"rightwards", QPointF(0.9, 0.3)}, std::pair{"leftwards", QPointF(-0.8, 0.55)},
                                          std::pair{"down", QPointF(0.2, 0.97)}, std::pair{"up and right", QPointF(0.7071, -0.7071)}}) {
            const QPointF across(-along.y() * 90, along.x() * 90);
            QTest::addRow("laid bands %s, in runs", name)
                << QSize(61, 47) << 3 << laidBands(QPointF(30, 23) - across - along * 20, QPointF(30, 23) + across - along * 20, along, 40, 6);
            QTest::addRow("laid bands %s, tall picture", name)
                << QSize(31, 400) << 3 << laidBands(QPointF(15, 200) - across * 3 - along * 20, QPointF(15, 200) + across * 3 - along * 20, along, 40, 9);
        }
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
