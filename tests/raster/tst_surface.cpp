/*
 * Tests Surface as a picture of RGB32 pixels: reading and writing single pixels, with -1 for any
 * point off the surface; block copies and scaled copies clipped against both surfaces, also onto
 * themselves; a span flood fill checked against a breadth-first reference, under scarce memory and
 * with a watching SurfaceSnapshot; and inversion, flips, resizing, clearing and printing text.
 * Surfaces copied from one another share pixels until one is written, so several tests check that
 * a write leaves the other copy as it was. The fill tests also check that a refused fill leaves
 * the picture, the snapshot and the callback untouched.
 */
#include "PixelPattern.h"
#include "raster/PixelMemory.h"
#include "raster/Surface.h"
#include "raster/SurfaceSnapshot.h"

#include <QRandomGenerator>
#include <QTest>

#include <climits>
#include <deque>
#include <functional>

using namespace PixelPattern;

namespace {

// A surface where every pixel has its own colour.
Surface numbered(int width, int height)
{
    // Red carries x + 1 and green y + 1, so at the sizes used here (at most 130 wide) no two
    // pixels share a colour, and a copied pixel shows which source pixel it came from.
    Surface s(width, height);
    for (int y = 0; y < height; ++y)
        for (int x = 0; x < width; ++x)
            s.SetPixelV(x, y, RGB(x + 1, y + 1, 7));
    return s;
}

// Plain breadth-first 4-connected fill, the reference for the span fill.
void referenceFill(Surface& s, int x0, int y0, ColorValue color)
{
    // GetPixel gives -1 off the surface, so a seed outside fills nothing. A seed already of the
    // new colour must also stop here: recoloured pixels would still match `old`, and the queue
    // would never empty.
    const ColorValue old = s.GetPixel(x0, y0);
    if (old == -1 || old == color)
        return;
    std::deque<QPoint> queue{QPoint(x0, y0)};
    // Each pixel is recoloured as it is queued, so it no longer matches `old` and enters the queue
    // at most once.
    s.SetPixelV(x0, y0, color);
    while (!queue.empty()) {
        const QPoint p = queue.front();
        queue.pop_front();
        for (const QPoint d : {QPoint(1, 0), QPoint(-1, 0), QPoint(0, 1), QPoint(0, -1)}) {
            const QPoint n = p + d;
            // Neighbours off the surface read -1, which cannot equal `old` once the check above
            // has passed, so the fill needs no bounds test of its own.
            if (s.GetPixel(n.x(), n.y()) == old) {
                s.SetPixelV(n.x(), n.y(), color);
                queue.push_back(n);
            }
        }
    }
}

} // namespace

class SurfaceTest : public QObject {
    Q_OBJECT
private slots:
    void pixelsKeepTheirColour()
    {
        Surface s(4, 3, RGB(1, 2, 3));
        QCOMPARE(s.size(), QSize(4, 3));
        QCOMPARE(s.image().format(), QImage::Format_RGB32);
        QCOMPARE(s.image().dotsPerMeterX(), 3780);
        QCOMPARE(s.GetPixel(3, 2), RGB(1, 2, 3));
        s.SetPixelV(2, 1, RGB(10, 20, 30));
        QCOMPARE(s.GetPixel(2, 1), RGB(10, 20, 30));
        // The colour that RGB builds reaches the image as the qRgb of the same three components.
        QCOMPARE(s.image().pixel(2, 1), qRgb(10, 20, 30));
    }

    void outsidePixels_data()
    {
        QTest::addColumn<int>("x");
        QTest::addColumn<int>("y");
        QTest::newRow("left") << -1 << 0;
        QTest::newRow("top") << 0 << -1;
        QTest::newRow("right") << 4 << 2;
        QTest::newRow("bottom") << 3 << 3;
        // Coordinates at the int limits must also be refused, not wrap round into the picture.
        QTest::newRow("far") << INT_MIN << INT_MAX;
    }
    void outsidePixels()
    {
        QFETCH(int, x);
        QFETCH(int, y);
        Surface s = numbered(4, 3);
        const QImage before = s.image().copy();
        QCOMPARE(s.GetPixel(x, y), -1);
        s.SetPixelV(x, y, Black);
        // A write outside changes nothing, and a default-built surface has no pixels, so even (0,
        // 0) reads -1.
        QCOMPARE(s.image(), before);
        QCOMPARE(Surface().GetPixel(0, 0), -1);
    }

    void blit_data()
    {
        QTest::addColumn<QRect>("block"); // destination x, y and size
        QTest::addColumn<QPoint>("from");
        QTest::newRow("inside") << QRect(1, 2, 3, 2) << QPoint(2, 1);
        QTest::newRow("destination off the top left") << QRect(-2, -1, 4, 3) << QPoint(0, 0);
        QTest::newRow("destination off the bottom right") << QRect(4, 3, 5, 5) << QPoint(0, 0);
        QTest::newRow("source off the top left") << QRect(0, 0, 4, 4) << QPoint(-2, -3);
        QTest::newRow("source off the bottom right") << QRect(0, 0, 6, 5) << QPoint(3, 2);
        QTest::newRow("source wholly outside") << QRect(0, 0, 3, 3) << QPoint(20, 0);
        QTest::newRow("zero width") << QRect(0, 0, 0, 3) << QPoint(0, 0);
        QTest::newRow("negative height") << QRect(0, 0, 3, -2) << QPoint(0, 0);
    }
    void blit()
    {
        QFETCH(QRect, block);
        QFETCH(QPoint, from);
        const Surface src = numbered(6, 5);
        Surface dst(6, 5, Blue);
        Surface::BitBlt(dst, block.x(), block.y(), block.width(), block.height(), src, from.x(), from.y());
        // Each destination pixel is copied only when it lies in the block and its source, offset
        // by from - block, lies on the source; e.g. in "inside", dst (1, 2) takes src (2, 1) and
        // dst (3, 3) takes src (4, 2). All other pixels keep their Blue.
        for (int y = 0; y < dst.height(); ++y) {
            for (int x = 0; x < dst.width(); ++x) {
                const int sx = x - block.x() + from.x();
                const int sy = y - block.y() + from.y();
                const bool copied = block.contains(x, y) && src.contains(sx, sy);
                QCOMPARE(dst.GetPixel(x, y), copied ? src.GetPixel(sx, sy) : Blue);
            }
        }
    }

    void blitOntoItselfOverlapping_data()
    {
        QTest::addColumn<QPoint>("to");
        QTest::addColumn<QPoint>("from");
        QTest::newRow("down right") << QPoint(2, 1) << QPoint(0, 0);
        QTest::newRow("up left") << QPoint(0, 0) << QPoint(2, 1);
        QTest::newRow("right on the same rows") << QPoint(1, 0) << QPoint(0, 0);
        QTest::newRow("down on the same columns") << QPoint(0, 2) << QPoint(0, 0);
    }
    void blitOntoItselfOverlapping()
    {
        QFETCH(QPoint, to);
        QFETCH(QPoint, from);
        Surface s = numbered(8, 6);
        // A separate untouched surface serves as the expected source, so a blit that reads pixels
        // it has already overwritten shows up.
        const Surface before = numbered(8, 6);
        Surface::BitBlt(s, to.x(), to.y(), 5, 4, s, from.x(), from.y());
        for (int y = 0; y < 6; ++y) {
            for (int x = 0; x < 8; ++x) {
                // E.g. in "right on the same rows", pixel (2, 0) must get the old (1, 0); a plain
                // left-to-right copy would already have put the old (0, 0) at (1, 0) and spread it
                // along the row.
                const bool copied = QRect(to, QSize(5, 4)).contains(x, y);
                const QPoint source = QPoint(x, y) - to + from;
                QCOMPARE(s.GetPixel(x, y), copied ? before.GetPixel(source.x(), source.y()) : before.GetPixel(x, y));
            }
        }
    }

    // A surface that shares its pixels (with a copy, with the clipboard) gets its own before a
    // change; without the memory for them it says so and keeps the picture it shares.
    void ownPixels()
    {
        const Surface shared = numbered(40, 30);
        Surface s = shared;
        {
            // The limit is one byte short of a 40 x 30 picture at four bytes a pixel, so a copy of
            // its own cannot be had while this guard is in force.
            const ScarcePixelMemory scarce(40 * 30 * 4 - 1);
            QVERIFY(!s.ownPixels());
        }
        // After the refusal `s` still shares its pixels and still shows the shared picture.
        QVERIFY(!s.image().isDetached());
        QCOMPARE(s.image(), shared.image());

        QVERIFY(s.ownPixels());
        QVERIFY(s.image().isDetached());
        QVERIFY(shared.image().isDetached());
        QCOMPARE(s.image(), shared.image());
        // The copy of its own keeps the picture's resolution as well as its pixels.
        QCOMPARE(s.image().dotsPerMeterX(), shared.image().dotsPerMeterX());
        QVERIFY(s.ownPixels()); // its own already: nothing more to do
    }

    void blitFromASharedCopyLeavesTheCopy()
    {
        Surface a = numbered(4, 4);
        const Surface b = a; // shares pixels until written
        // Writing `a` must first give it pixels of its own, while the source pixels are read from
        // `b`.
        Surface::BitBlt(a, 0, 0, 2, 2, b, 2, 2);
        QCOMPARE(a.GetPixel(0, 0), b.GetPixel(2, 2));
        // `b` keeps the colour numbered gave its (0, 0), though `a` was written there.
        QCOMPARE(b.GetPixel(0, 0), RGB(1, 1, 7));
    }

    void stretchMapsEachDestinationPixelToOneSource_data()
    {
        QTest::addColumn<int>("sourceWidth");
        QTest::addColumn<int>("width");
        QTest::addColumn<QList<int>>("sourceColumns");
        // Each list holds the source column for each destination column, floor((d + 0.5) * S / D);
        // e.g. 3 to 5: d = 2 gives 2.5 * 0.6 = 1.5, so column 1, and d = 4 gives 2.7, so column 2.
        QTest::newRow("2 to 4 replicates") << 2 << 4 << QList<int>{0, 0, 1, 1};
        QTest::newRow("4 to 2 takes one of each pair") << 4 << 2 << QList<int>{1, 3};
        QTest::newRow("3 to 5") << 3 << 5 << QList<int>{0, 0, 1, 2, 2};
        QTest::newRow("5 to 3") << 5 << 3 << QList<int>{0, 2, 4};
        QTest::newRow("same size") << 3 << 3 << QList<int>{0, 1, 2};
    }
    void stretchMapsEachDestinationPixelToOneSource()
    {
        QFETCH(int, sourceWidth);
        QFETCH(int, width);
        QFETCH(QList<int>, sourceColumns);
        const Surface src = numbered(sourceWidth, sourceWidth);
        Surface dst(width, width, Blue);
        // The blocks are square, so the same column list also gives the source row for each
        // destination row.
        Surface::StretchBlt(dst, 0, 0, width, width, src, 0, 0, sourceWidth, sourceWidth);
        for (int y = 0; y < width; ++y)
            for (int x = 0; x < width; ++x)
                QCOMPARE(dst.GetPixel(x, y), src.GetPixel(sourceColumns[x], sourceColumns[y]));
    }

    void stretchClipsAgainstBothSurfaces()
    {
        const Surface src = numbered(4, 4);
        Surface dst(6, 6, Blue);
        // Source block (2, 0) 4 x 4 doubled onto (-2, 2): source columns 4 and 5 do not exist,
        // destination columns -2 and -1 and rows 6 and over are off the surface.
        Surface::StretchBlt(dst, -2, 2, 8, 8, src, 2, 0, 4, 4);
        for (int y = 0; y < 6; ++y) {
            for (int x = 0; x < 6; ++x) {
                // The block starts at x = -2 and doubles, so dst x maps to source 2 + (x + 2) / 2;
                // e.g. x = 1 reads column 3, while x = 3 would read column 4, which does not
                // exist, and stays Blue.
                const int sx = 2 + (x + 2) / 2;
                const int sy = (y - 2) / 2;
                // Rows below 2 lie above the block; their (y - 2) / 2 is never used.
                const bool copied = y >= 2 && sx < 4;
                QCOMPARE(dst.GetPixel(x, y), copied ? src.GetPixel(sx, sy) : Blue);
            }
        }
        const QImage before = dst.image().copy();
        // A zero destination width and a negative source width both copy nothing.
        Surface::StretchBlt(dst, 0, 0, 0, 5, src, 0, 0, 4, 4);
        Surface::StretchBlt(dst, 0, 0, 5, 5, src, 0, 0, -4, 4);
        QCOMPARE(dst.image(), before);
    }

    // Shrinks by a whole factor, with offsets and clipping on either side: each destination
    // cell d of the block shows source cell floor((d + 0.5) * S / D), cells whose source is
    // off the source keep their colour. Rows are wider than the copy loops' blocks.
    void stretchWholeFactorShrink_data()
    {
        QTest::addColumn<QRect>("to");
        QTest::addColumn<QRect>("from");
        QTest::newRow("x2 whole") << QRect(0, 0, 40, 5) << QRect(0, 0, 80, 10);
        QTest::newRow("x2 offsets, clipped right") << QRect(3, 1, 40, 6) << QRect(57, 1, 80, 6);
        QTest::newRow("x2 clipped left on both") << QRect(-5, -1, 40, 5) << QRect(-7, 2, 80, 10);
        QTest::newRow("x3 offsets") << QRect(1, 2, 37, 4) << QRect(5, 0, 111, 12);
        QTest::newRow("x3 clipped on every side") << QRect(-4, 0, 60, 6) << QRect(-6, 3, 180, 18);
        QTest::newRow("x4, odd rows") << QRect(2, 0, 19, 7) << QRect(1, 1, 76, 9);
        QTest::newRow("x5") << QRect(0, 0, 26, 3) << QRect(0, 0, 130, 12);
        QTest::newRow("x1 offsets, clipped") << QRect(-3, 1, 50, 8) << QRect(100, 0, 50, 8);
    }
    void stretchWholeFactorShrink()
    {
        QFETCH(QRect, to);
        QFETCH(QRect, from);
        const Surface src = numbered(130, 12);
        Surface dst(45, 10, Blue);
        Surface::StretchBlt(dst, to.x(), to.y(), to.width(), to.height(), src, from.x(), from.y(), from.width(), from.height());
        const auto sourceCell = [](int d, int start, int length, int sourceStart, int sourceLength) {
            // The integer form of floor((d - start + 0.5) * S / D); e.g. "x3 offsets": d = 1 gives
            // 5 + 111 / 74 = 6, and d = 2 gives 5 + 333 / 74 = 9, the middle of each group of
            // three.
            return sourceStart + (2 * (d - start) + 1) * sourceLength / (2 * length);
        };
        for (int y = 0; y < dst.height(); ++y) {
            for (int x = 0; x < dst.width(); ++x) {
                const int sx = sourceCell(x, to.x(), to.width(), from.x(), from.width());
                const int sy = sourceCell(y, to.y(), to.height(), from.y(), from.height());
                const bool inBlock = to.contains(x, y);
                // The block may reach past either surface, so the expected pixel is checked
                // against both.
                const bool onSource = sx >= 0 && sx < src.width() && sy >= 0 && sy < src.height();
                QCOMPARE(dst.GetPixel(x, y), inBlock && onSource ? src.GetPixel(sx, sy) : Blue);
            }
        }
    }

    void stretchOntoItselfReadsTheOldPicture()
    {
        Surface s = numbered(4, 4);
        // The top-left 2 x 2 is doubled over the whole 4 x 4, so the scaled copy overwrites pixels
        // it still has to read.
        Surface::StretchBlt(s, 0, 0, 4, 4, s, 0, 0, 2, 2);
        const Surface original = numbered(4, 4);
        for (int y = 0; y < 4; ++y)
            for (int x = 0; x < 4; ++x)
                QCOMPARE(s.GetPixel(x, y), original.GetPixel(x / 2, y / 2));
    }

    void floodFill_data()
    {
        QTest::addColumn<QStringList>("before");
        QTest::addColumn<QPoint>("seed");
        QTest::addColumn<QStringList>("after");
        // A 4-connected fill does not pass between pixels that touch only at a corner.
        QTest::newRow("a diagonal wall stops a 4-connected fill")
            << QStringList{"...#", "..#.", ".#..", "#..."} << QPoint(0, 0)
            << QStringList{"rrr#", "rr#.", "r#..", "#..."};
        QTest::newRow("a ring keeps the fill inside")
            << QStringList{".....", ".###.", ".#.#.", ".###.", "....."} << QPoint(2, 2)
            << QStringList{".....", ".###.", ".#r#.", ".###.", "....."};
        // The fill has to go down some columns and come back up others, so it must return to spans
        // above it; the bottom-right pixel touches the filled area only at a corner and stays.
        QTest::newRow("runs that turn back up and down")
            << QStringList{".#...#..", ".#.#.#.#", ".#.#.#.#", "...#...#", "#######."} << QPoint(0, 0)
            << QStringList{"r#rrr#rr", "r#r#r#r#", "r#r#r#r#", "rrr#rrr#", "#######."};
        QTest::newRow("only the exact colour is filled")
            << QStringList{"..g..", "..g..", "....."} << QPoint(4, 0)
            << QStringList{"rrgrr", "rrgrr", "rrrrr"};
    }
    void floodFill()
    {
        QFETCH(QStringList, before);
        QFETCH(QPoint, seed);
        QFETCH(QStringList, after);
        Surface s = surfaceFrom(before);
        s.FloodFill(seed.x(), seed.y(), Red);
        QCOMPARE(patternOf(s), after);
    }

    void floodFillStopsAtAColourOneStepAway()
    {
        // An exact match is needed: a colour one step from white stops the fill, and on a one-row
        // picture the pixel beyond it is never reached.
        Surface s = blank(3, 1);
        s.SetPixelV(1, 0, RGB(255, 255, 254));
        s.FloodFill(0, 0, Red);
        QCOMPARE(s.GetPixel(1, 0), RGB(255, 255, 254));
        QCOMPARE(s.GetPixel(2, 0), White);
    }

    void floodFillReturnsAtOnce_data()
    {
        QTest::addColumn<QPoint>("seed");
        QTest::addColumn<int>("color");
        QTest::newRow("already the colour") << QPoint(1, 1) << White;
        QTest::newRow("left of the surface") << QPoint(-1, 1) << Red;
        QTest::newRow("below the surface") << QPoint(1, 3) << Red;
    }
    void floodFillReturnsAtOnce()
    {
        QFETCH(QPoint, seed);
        QFETCH(int, color);
        Surface s = blank(3, 3);
        const qint64 key = s.image().cacheKey();
        // A seed of the colour already, or off the surface, counts as success, not failure.
        QVERIFY(s.FloodFill(seed.x(), seed.y(), color));
        QCOMPARE(s.image().cacheKey(), key); // the pixels were not even opened for writing
        QCOMPARE(patternOf(s), (QStringList{"...", "...", "..."}));
    }

    // The spans a fill has yet to search, and the runs it wrote, grow with the picture's
    // pattern. When the memory for them cannot be had the fill is refused, and the picture is
    // as it was, also in the rows the fill had reached, whether the runs were still listed
    // (little memory) or already marked in the picture (a little more); a snapshot watching
    // keeps what it held, and a fill that would have had a new one taken calls for none; with
    // the memory it fills.
    void floodFillWithoutMemoryForItsSpans_data()
    {
        QTest::addColumn<qint64>("largestRequest");
        QTest::addColumn<bool>("snapshotWhenSure");
        for (const bool when : {false, true}) {
            const char* hook = when ? ", snapshot when sure" : "";
            QTest::addRow("runs listed%s", hook) << qint64(4 * 1024) << when;
            QTest::addRow("runs marked%s", hook) << qint64(16 * 1024) << when;
        }
    }
    void floodFillWithoutMemoryForItsSpans()
    {
        QFETCH(qint64, largestRequest);
        QFETCH(bool, snapshotWhenSure);
        // A comb: a top row, and teeth a pixel wide two pixels apart, each a span to come back to.
        Surface s = blank(4096, 8);
        // Every other column is black below the top row, so the fill meets some 2048 white
        // columns, each a span it has to come back to.
        for (int x = 1; x < s.width(); x += 2)
            s.fillRect(QRect(x, 1, 1, 7), Black);
        SurfaceSnapshot snapshot(s);
        snapshot.take();
        const QImage earlier = s.image().copy();
        s.SetPixelV(0, 7, Blue); // a change since the snapshot, in a row the fill reaches
        const QImage before = s.image().copy();
        int calls = 0;
        {
            const ScarcePixelMemory scarce(largestRequest);
            // The callback is passed only in the "snapshot when sure" rows; the others pass an
            // empty std::function.
            QVERIFY(!s.FloodFill(0, 0, Red, snapshotWhenSure ? [&] { ++calls; } : std::function<void()>()));
        }
        // A refused fill never reaches the point of being sure, so the callback is not called.
        QCOMPARE(calls, 0);
        // The change made after the snapshot is still there: the refusal gives back the picture as
        // it was before the fill, not the snapshot's.
        QCOMPARE(s.image(), before);
        // The fourth byte of the first pixel in rows 0 and 7 is also checked raw, not only through
        // the pixel colour.
        QVERIFY(s.image().constScanLine(0)[3] == 0xFF && s.image().constScanLine(7)[3] == 0xFF);
        QCOMPARE(snapshot.picture(), earlier);

        QVERIFY(s.FloodFill(0, 0, Red));
        // The bottom of the last white column is filled; the column after it is a tooth and stays
        // black.
        QCOMPARE(s.GetPixel(4094, 7), Red);
        QCOMPARE(s.GetPixel(4095, 7), Black);
        // The stored pixel itself is full red.
        QCOMPARE(s.image().pixel(4094, 7), qRgb(255, 0, 0));
    }

    // A fill that calls back once it is sure to be done, before its rows go to the watching
    // snapshot: a snapshot taken there holds the picture as it was before the fill, whether
    // the fill listed the runs it wrote or marked them (a comb has more runs than are listed).
    void floodFillCallsBackBeforeItsRowsAreKept_data()
    {
        QTest::addColumn<int>("teeth");
        QTest::newRow("few runs") << 3;
        QTest::newRow("many runs") << 200;
    }
    void floodFillCallsBackBeforeItsRowsAreKept()
    {
        QFETCH(int, teeth);
        // With 2 * teeth + 1 columns the comb has teeth white gaps besides the first column, few
        // or many runs for the fill to keep.
        Surface s = blank(2 * teeth + 1, 60);
        for (int x = 1; x < s.width(); x += 2)
            s.fillRect(QRect(x, 1, 1, 59), Black);
        // A blue pixel inside a white column splits it, and the reference fill must work round it
        // as well.
        s.SetPixelV(2, 40, Blue);
        SurfaceSnapshot snapshot(s);
        snapshot.take();
        s.SetPixelV(4, 30, Green); // a change since the snapshot, in a row the fill reaches
        const QImage before = s.image().copy();
        // A copy shares pixels until the reference fill writes it, so `s` is left as it is.
        Surface expected = s;
        referenceFill(expected, 0, 0, Red);

        int calls = 0;
        QVERIFY(s.FloodFill(0, 0, Red, [&] {
            ++calls;
            snapshot.take();
        }));
        // The callback runs exactly once for a fill that succeeds.
        QCOMPARE(calls, 1);
        QCOMPARE(s.image(), expected.image());
        // The snapshot taken in the callback holds the picture from just before the fill, with the
        // green change, not the one taken earlier.
        QCOMPARE(snapshot.picture(), before);
        QVERIFY(snapshot.exchange());
        // After the exchange the surface shows that pre-fill picture again.
        QCOMPARE(s.image(), before);
    }

    void floodFillMatchesAPlainFillOnRandomPictures_data()
    {
        QTest::addColumn<int>("width");
        QTest::addColumn<int>("height");
        QTest::addColumn<int>("colours");
        QTest::newRow("sparse walls, odd width") << 37 << 29 << 4;
        QTest::newRow("dense, two colours") << 64 << 40 << 2;
        QTest::newRow("one row") << 90 << 1 << 2;
        QTest::newRow("one column") << 1 << 70 << 2;
        QTest::newRow("more runs than are listed") << 256 << 256 << 4;
    }
    void floodFillMatchesAPlainFillOnRandomPictures()
    {
        QFETCH(int, width);
        QFETCH(int, height);
        QFETCH(int, colours);
        // A fixed seed gives the same pictures and seeds on each run. `colours` only sets how
        // dense the black is (one in `colours`); the pictures hold just black and white.
        QRandomGenerator random(1234);
        for (int round = 0; round < 20; ++round) {
            Surface s(width, height);
            for (int y = 0; y < height; ++y)
                for (int x = 0; x < width; ++x)
                    s.SetPixelV(x, y, random.bounded(colours) == 0 ? Black : White);
            Surface expected = s;
            const int x = random.bounded(width);
            const int y = random.bounded(height);
            referenceFill(expected, x, y, Red);
            s.FloodFill(x, y, Red);
            QCOMPARE(s.image(), expected.image());
        }
    }

    void invertRectClips()
    {
        Surface s = numbered(4, 3);
        // The rectangle reaches past the right and bottom edges; only the part on the surface is
        // inverted.
        s.invertRect(QRect(2, 1, 5, 5));
        const Surface original = numbered(4, 3);
        for (int y = 0; y < 3; ++y) {
            for (int x = 0; x < 4; ++x) {
                const ColorValue c = original.GetPixel(x, y);
                const ColorValue inverted = RGB(255 - redOf(c), 255 - greenOf(c), 255 - blueOf(c));
                QCOMPARE(s.GetPixel(x, y), (x >= 2 && y >= 1) ? inverted : c);
            }
        }
        s.invert();
        s.invert();
        // Two whole inversions cancel, and inverting the same rectangle again undoes the first, so
        // the picture must match the original.
        s.invertRect(QRect(2, 1, 5, 5));
        QCOMPARE(s.image(), original.image());
    }

    void flips()
    {
        Surface h = surfaceFrom({"rg.", "b#."});
        h.flipHorizontal();
        QCOMPARE(patternOf(h), (QStringList{".gr", ".#b"}));
        Surface v = surfaceFrom({"rg.", "b#.", "..g"});
        v.flipVertical();
        QCOMPARE(patternOf(v), (QStringList{"..g", "b#.", "rg."}));
    }

    void resizeKeepsTheTopLeft()
    {
        Surface s = surfaceFrom({"rg", "b#"});
        s.BackColor = Green;
        // Growing keeps the old pixels at the top left and fills the new area with BackColor;
        // shrinking then crops to the top left.
        s.resize(3, 3);
        QCOMPARE(patternOf(s), (QStringList{"rgg", "b#g", "ggg"}));
        s.resize(1, 2);
        QCOMPARE(patternOf(s), (QStringList{"r", "b"}));
        // A size that cannot be allocated keeps the picture.
        QVERIFY(!s.resize(2'000'000'000, 2'000'000'000));
        QCOMPARE(patternOf(s), (QStringList{"r", "b"}));
        // A negative width leaves a surface zero pixels wide. The drawing calls after it check
        // nothing, but must return on a surface with no pixels.
        s.resize(-5, 2);
        QCOMPARE(s.width(), 0);
        s.Line(0, 0, 5, 5);
        s.Ellipse(0, 0, 4, 4);
        s.FloodFill(0, 0, Red);
    }

    void clsFillsWithBackColorAndResetsThePosition()
    {
        Surface s = numbered(3, 2);
        s.BackColor = Blue;
        s.CurrentX = 2.5f;
        s.CurrentY = 1.0f;
        // Cls fills with BackColor, not ForeColor, and puts the print position back at the origin.
        s.Cls();
        QCOMPARE(patternOf(s), (QStringList{"bbb", "bbb"}));
        QCOMPARE(s.CurrentX, 0.0f);
        QCOMPARE(s.CurrentY, 0.0f);
    }

    void printDrawsOneLineAndMovesDown()
    {
        Surface s(200, 80, Green);
        s.ForeColor = Black;
        s.Font.size = 12;
        s.CurrentX = 10;
        s.CurrentY = 20;
        const int height = s.TextHeight(QStringLiteral("Hg"));
        const int width = s.TextWidth(QStringLiteral("Hg"));
        QVERIFY(height > 10 && height < 30);
        QVERIFY(width > 10);
        s.Print(QStringLiteral("Hg"));
        // Printing one line moves CurrentY down by that line's measured height and puts CurrentX
        // back where the line began.
        QCOMPARE(s.CurrentY, 20.0f + static_cast<float>(height));
        QCOMPARE(s.CurrentX, 10.0f);
        int black = 0;
        for (int y = 0; y < s.height(); ++y) {
            for (int x = 0; x < s.width(); ++x) {
                const ColorValue c = s.GetPixel(x, y);
                if (c == Green)
                    continue;
                // Ink only inside the line's box; the background is left as it was.
                QVERIFY2(y >= 20 && y < 20 + height && x >= 9 && x <= 10 + width,
                         qPrintable(QStringLiteral("ink at %1, %2").arg(x).arg(y)));
                black += c == Black;
            }
        }
        QVERIFY(black > 10);
    }

    void printStartsAtWholePixels_data()
    {
        QTest::addColumn<QPointF>("position");
        QTest::addColumn<QPoint>("pixel");
        // Positions are rounded to whole pixels with halves to even: 10.5 goes to 10, 11.5 to 12.
        QTest::newRow("halves round to even, down") << QPointF(10.5, 20.5) << QPoint(10, 20);
        QTest::newRow("halves round to even, up") << QPointF(11.5, 21.5) << QPoint(12, 22);
        QTest::newRow("a quarter") << QPointF(10.25, 20.25) << QPoint(10, 20);
        QTest::newRow("three quarters") << QPointF(10.75, 20.75) << QPoint(11, 21);
    }
    void printStartsAtWholePixels()
    {
        QFETCH(QPointF, position);
        QFETCH(QPoint, pixel);
        // A fractional point size is included, so that rounding of the font's own measures cannot
        // shift the start either.
        for (const double size : {8.25, 10.0, 12.0}) {
            Surface atPixel(120, 60, Green);
            Surface atPosition = atPixel;
            for (Surface* s : {&atPixel, &atPosition})
                s->Font.size = size;
            atPixel.CurrentX = static_cast<float>(pixel.x());
            atPixel.CurrentY = static_cast<float>(pixel.y());
            atPixel.Print(QStringLiteral("Hg|W"));
            atPosition.CurrentX = static_cast<float>(position.x());
            atPosition.CurrentY = static_cast<float>(position.y());
            atPosition.Print(QStringLiteral("Hg|W"));
            QVERIFY2(atPosition.image() == atPixel.image(), qPrintable(QStringLiteral("size %1").arg(size)));
            // CurrentY moves by the same amount whether the start was rounded or not.
            QCOMPARE(atPosition.CurrentY - static_cast<float>(position.y()), atPixel.CurrentY - static_cast<float>(pixel.y()));
        }
    }

    void printClipsToThePicture_data()
    {
        QTest::addColumn<QPointF>("position");
        QTest::addColumn<bool>("shows");
        QTest::newRow("starting left of the picture") << QPointF(-30, 10) << true;
        QTest::newRow("running past the right edge") << QPointF(150, 10) << true;
        QTest::newRow("cut by the top edge") << QPointF(10, -8) << true;
        QTest::newRow("cut by the bottom edge") << QPointF(10, 70) << true;
        // The picture is 200 wide, so a line starting at x = 201 cannot show, and one starting 60
        // above ends above the top edge.
        QTest::newRow("just past the right edge") << QPointF(201, 10) << false;
        QTest::newRow("a line height above") << QPointF(10, -60) << false;
        // These positions are beyond int range; CurrentX and CurrentY are floats, so they reach
        // Print as they are.
        QTest::newRow("far right") << QPointF(3e9, 10) << false;
        QTest::newRow("far left") << QPointF(-3e9, 10) << false;
        QTest::newRow("far below") << QPointF(10, 3e9) << false;
        QTest::newRow("far above") << QPointF(10, -3e9) << false;
        QTest::newRow("beyond 32 bits") << QPointF(-1e30, 1e30) << false;
    }
    void printClipsToThePicture()
    {
        // The small picture must show what the same line shows through a window of a large one.
        QFETCH(QPointF, position);
        QFETCH(bool, shows);
        const QPoint offset(200, 160);
        Surface small(200, 80, Green);
        Surface large(600, 400, Green);
        for (Surface* s : {&small, &large})
            s->Font.size = 12;
        const int step = small.TextHeight(QStringLiteral("M"));
        small.CurrentX = static_cast<float>(position.x());
        small.CurrentY = static_cast<float>(position.y());
        small.Print(QStringLiteral("Hg|W Hg|W Hg|W"));
        large.CurrentX = static_cast<float>(position.x() + offset.x());
        large.CurrentY = static_cast<float>(position.y() + offset.y());
        large.Print(QStringLiteral("Hg|W Hg|W Hg|W"));
        // The same text printed at the same place relative to a window of the large picture must
        // give the same pixels as the small one.
        QCOMPARE(small.image(), large.image().copy(QRect(offset, small.size())));
        // A picture still all green means nothing was drawn.
        QCOMPARE(patternOf(small) != QStringList(80, QString(200, QLatin1Char('g'))), shows);
        // Even when nothing shows, CurrentY moves down by one line height, measured as TextHeight
        // of "M".
        QCOMPARE(small.CurrentY, static_cast<float>(position.y()) + static_cast<float>(step));
    }

    void textMeasures()
    {
        Surface s(10, 10);
        QVERIFY(s.TextWidth(QStringLiteral("MM")) > s.TextWidth(QStringLiteral("M")));
        // "\r\n" splits the text into lines: two lines measure twice the height of one, and the
        // width is that of the widest line.
        QCOMPARE(s.TextHeight(QStringLiteral("a\r\nb")), 2 * s.TextHeight(QStringLiteral("a")));
        QCOMPARE(s.TextWidth(QStringLiteral("MM\r\nM")), s.TextWidth(QStringLiteral("MM")));
        const int small = s.TextHeight(QStringLiteral("M"));
        s.Font.size = 24;
        // A 24-point font measures more than twice the default size's height.
        QVERIFY(s.TextHeight(QStringLiteral("M")) > 2 * small);
        // Measuring does not depend on the surface having pixels.
        Surface empty;
        empty.Font = s.Font;
        QCOMPARE(empty.TextHeight(QStringLiteral("M")), s.TextHeight(QStringLiteral("M")));
    }
};

QTEST_MAIN(SurfaceTest)
#include "tst_surface.moc"
