/*
 * Tests Surface's line, box and ellipse drawing by drawing on blank surfaces and checking the
 * pixels against character patterns or against properties such as mirror symmetry and matching a
 * clipped window. Data-driven slots pair a _data function, which adds rows with QTest::newRow,
 * with a test of the same stem that fetches the columns, sizes a blank surface, sets the pen and
 * draws. Property tests rely on the two helpers: sameWindow compares a small surface with the
 * matching window of a large one, and mirrored checks two-way symmetry inside a rectangle.
 */
#include "PixelPattern.h"
#include "raster/Surface.h"

#include <QRandomGenerator>
#include <QTest>

using namespace PixelPattern;

namespace {

// The part of `big` that `small` shows when `small` is drawn shifted by -offset.
bool sameWindow(const Surface& big, const Surface& small, QPoint offset)
{
    // Only small's pixels are walked, so big must reach offset plus small's size; offset (20,20)
    // with a 24x24 small surface reads big's columns and rows 20 to 43.
    for (int y = 0; y < small.height(); ++y)
        for (int x = 0; x < small.width(); ++x)
            if (small.GetPixel(x, y) != big.GetPixel(x + offset.x(), y + offset.y()))
                return false;
    return true;
}

// True when every pixel in box equals its mirror across both centre lines. box is inclusive at
// both ends, as QRect's right() and bottom() are, so for left 4 and right 33 the pixel at x 4
// pairs with x 33 and x 10 with x 27.
bool mirrored(const Surface& s, const QRect& box)
{
    for (int y = box.top(); y <= box.bottom(); ++y)
        for (int x = box.left(); x <= box.right(); ++x)
            if (s.GetPixel(x, y) != s.GetPixel(box.left() + box.right() - x, y)
                || s.GetPixel(x, y) != s.GetPixel(x, box.top() + box.bottom() - y))
                return false;
    return true;
}

} // namespace

class SurfaceShapesTest : public QObject {
    Q_OBJECT
private slots:
    void line_data()
    {
        // The QRectF is built from two corner points and is not normalised, so left() reads back
        // x1 even when it is larger than x2, which the backwards row depends on.
        QTest::addColumn<QRectF>("ends"); // (x1, y1) and (x2, y2) as left, top, right, bottom
        QTest::addColumn<int>("width");
        QTest::addColumn<QStringList>("expected");
        const auto ends = [](qreal x1, qreal y1, qreal x2, qreal y2) { return QRectF(QPointF(x1, y1), QPointF(x2, y2)); };
        QTest::newRow("both end points") << ends(1, 1, 5, 1) << 1 << QStringList{".......", ".#####.", "......."};
        // From (0,0) to (4,2) the exact y at x 1 is 0.5 and at x 3 is 1.5; the expected rows put
        // those pixels at y 1 and y 2.
        QTest::newRow("half steps round towards the larger value")
            << ends(0, 0, 4, 2) << 1 << QStringList{"#....", ".##..", "...##"};
        QTest::newRow("drawn backwards, the same pixels")
            << ends(4, 2, 0, 0) << 1 << QStringList{"#....", ".##..", "...##"};
        QTest::newRow("steep") << ends(1, 0, 2, 4) << 1 << QStringList{".#..", ".#..", "..#.", "..#.", "..#."};
        // Ends 0.5 and 2.5 at y 1.5 round to x 0 and x 2 and to y 2, giving columns 0 to 2 of the
        // bottom row.
        QTest::newRow("fractional ends round half to even")
            << ends(0.5, 1.5, 2.5, 1.5) << 1 << QStringList{".....", ".....", "###.."};
        QTest::newRow("fractional ends round half to even, vertical")
            << ends(3.5, -0.5, 3.5, 1.5) << 1 << QStringList{"....#", "....#", "....#"};
        QTest::newRow("a point") << ends(1, 1, 1, 1) << 1 << QStringList{"...", ".#.", "..."};
        // An even pen grows one pixel further up and left than down and right: width 2 at (2,2)
        // covers columns and rows 1 to 2, width 4 at (3,3) covers 1 to 4 with its corners cut.
        QTest::newRow("width 2 point") << ends(2, 2, 2, 2) << 2 << QStringList{"....", ".##.", ".##.", "...."};
        QTest::newRow("width 4 point")
            << ends(3, 3, 3, 3) << 4 << QStringList{"......", "..##..", ".####.", ".####.", "..##..", "......"};
        QTest::newRow("width 5 point") << ends(2, 2, 2, 2) << 5 << QStringList{".###.", "#####", "#####", "#####", ".###."};
        QTest::newRow("width 3 horizontal")
            << ends(2, 2, 4, 2) << 3 << QStringList{".......", ".#####.", ".#####.", ".#####.", "......."};
        QTest::newRow("width 2 horizontal")
            << ends(1, 2, 3, 2) << 2 << QStringList{"......", "####..", "####..", "......"};
        // The result is the union of 3x3 squares centred at (1,1), (2,2) and (3,3), so row 2 spans
        // columns 0 to 4.
        QTest::newRow("width 3 diagonal")
            << ends(1, 1, 3, 3) << 3 << QStringList{"###..", "####.", "#####", ".####", "..###"};
        QTest::newRow("far outside, clipped")
            << ends(-1e6, 1, 1e6, 1) << 1 << QStringList{"....", "####", "...."};
        // A width 4 pen at y 0 reaches rows -2 to 1, so only the top two rows show.
        QTest::newRow("beyond 32 bits, clipped")
            << ends(-1e30, 0, 1e30, 0) << 4 << QStringList{"####", "####", "....", "...."};
        // The lower end at y -3 with a width 5 pen reaches only row -1, so nothing is visible.
        QTest::newRow("wholly outside") << ends(-10, -10, 50, -3) << 5 << QStringList{"....", "....", "...."};
    }
    void line()
    {
        QFETCH(QRectF, ends);
        QFETCH(int, width);
        QFETCH(QStringList, expected);
        // Width comes from the first row's length and height from the row count, so every expected
        // row must be as long as the first.
        Surface s = blank(static_cast<int>(expected.first().size()), static_cast<int>(expected.size()));
        s.setDrawWidth(width);
        s.ForeColor = Black;
        s.Line(ends.left(), ends.top(), ends.right(), ends.bottom());
        QCOMPARE(patternOf(s), expected);
        // The current position ends at the second end point as given, unrounded, even when the
        // line is clipped or drawn backwards.
        QCOMPARE(s.CurrentX, static_cast<float>(ends.right()));
        QCOMPARE(s.CurrentY, static_cast<float>(ends.bottom()));
    }

    void lineToAndPSetFollowTheCurrentPosition()
    {
        Surface s = blank(5, 4);
        s.CurrentX = 0;
        s.CurrentY = 0;
        // Draws from the current position (0,0) and moves it to (3,0); the next LineTo starts
        // there, so green overwrites the red pixel at (3,0), as the top row's 'g' shows.
        s.LineTo(3, 0, Red);
        s.LineTo(3, 2, Green);
        // PSet moves the current position too, which the checks below read back as (0,3).
        s.PSet(0, 3, Blue);
        QCOMPARE(patternOf(s), (QStringList{"rrrg.", "...g.", "...g.", "b...."}));
        QCOMPARE(s.CurrentX, 0.0f);
        QCOMPARE(s.CurrentY, 3.0f);
        // A width of 0 is read back as 1.
        s.setDrawWidth(0);
        QCOMPARE(s.DrawWidth(), 1);
    }

    void clippingKeepsThePixelsOfTheWholeLine_data()
    {
        QTest::addColumn<int>("width");
        for (int width : {1, 2, 3, 6, 11})
            QTest::addRow("width %d", width) << width;
    }
    void clippingKeepsThePixelsOfTheWholeLine()
    {
        QFETCH(int, width);
        // Seeding with the width draws the same 200 lines on every run, so a failure, reported by
        // its end points, can be reproduced.
        QRandomGenerator random(width);
        const QPoint offset(20, 20);
        for (int i = 0; i < 200; ++i) {
            const int x1 = random.bounded(64), y1 = random.bounded(64);
            const int x2 = random.bounded(64), y2 = random.bounded(64);
            Surface big = blank(64, 64);
            Surface small = blank(24, 24);
            big.setDrawWidth(width);
            small.setDrawWidth(width);
            big.Line(x1, y1, x2, y2, Black);
            // Shifted ends may fall outside the 24x24 surface, down to -20, so this exercises
            // clipping on every side.
            small.Line(x1 - offset.x(), y1 - offset.y(), x2 - offset.x(), y2 - offset.y(), Black);
            QVERIFY2(sameWindow(big, small, offset), qPrintable(QStringLiteral("%1,%2 - %3,%4").arg(x1).arg(y1).arg(x2).arg(y2)));
        }
    }

    void box_data()
    {
        QTest::addColumn<QRectF>("corners");
        QTest::addColumn<int>("fillStyle");
        QTest::addColumn<int>("width");
        QTest::addColumn<QStringList>("expected");
        const QStringList outline{"......", ".####.", ".#..#.", ".####.", "......"};
        // QRectF(1, 1, 3, 2) has right() 4 and bottom() 3, so the outline spans columns 1 to 4 and
        // rows 1 to 3 with both corners drawn.
        QTest::newRow("both corners included") << QRectF(1, 1, 3, 2) << 1 << 1 << outline;
        QTest::newRow("corners given the other way") << QRectF(QPointF(4, 3), QPointF(1, 1)) << 1 << 1 << outline;
        // FillStyle 0 fills the inside with FillColor, green here, and the black outline is drawn
        // over the fill's edge.
        QTest::newRow("solid: filled, then outlined")
            << QRectF(1, 1, 3, 2) << 0 << 1 << QStringList{"......", ".####.", ".#gg#.", ".####.", "......"};
        // Corners (1,1) and (6,6) with a width 3 pen spread one pixel each way, covering columns
        // and rows 0 to 7 and leaving a 2x2 hole at 3 to 4.
        QTest::newRow("wide pen centred on the outline")
            << QRectF(1, 1, 5, 5) << 1 << 3
            << QStringList{"########", "########", "########", "###..###", "###..###", "########", "########", "########"};
    }
    void box()
    {
        QFETCH(QRectF, corners);
        QFETCH(int, fillStyle);
        QFETCH(int, width);
        QFETCH(QStringList, expected);
        Surface s = blank(static_cast<int>(expected.first().size()), static_cast<int>(expected.size()));
        s.FillStyle = fillStyle;
        s.FillColor = Green;
        s.setDrawWidth(width);
        s.Box(corners.left(), corners.top(), corners.right(), corners.bottom(), Black);
        QCOMPARE(patternOf(s), expected);
        // CurrentX ends at the second corner's x as given.
        QCOMPARE(s.CurrentX, static_cast<float>(corners.right()));
    }

    void boxFilledUsesItsColour()
    {
        Surface s = blank(5, 4);
        s.FillStyle = 0;
        s.FillColor = Green;
        // Corners come in reversed order and the fill uses the passed Red, not FillColor, covering
        // columns 1 to 3 and rows 0 to 2.
        s.BoxFilled(3, 2, 1, 0, Red);
        QCOMPARE(patternOf(s), (QStringList{".rrr.", ".rrr.", ".rrr.", "....."}));
    }

    void ellipse_data()
    {
        QTest::addColumn<int>("fillStyle");
        QTest::addColumn<QStringList>("expected");
        QTest::newRow("outline") << 1 << QStringList{".......", "..###..", ".#...#.", ".#...#.", ".#...#.", "..###..", "......."};
        QTest::newRow("filled") << 0 << QStringList{".......", "..###..", ".#ggg#.", ".#ggg#.", ".#ggg#.", "..###..", "......."};
    }
    void ellipse()
    {
        QFETCH(int, fillStyle);
        QFETCH(QStringList, expected);
        Surface s = blank(7, 7);
        s.ForeColor = Black;
        s.FillColor = Green;
        s.FillStyle = fillStyle;
        // The corner (6,6) is exclusive: the outline spans columns and rows 1 to 5.
        s.Ellipse(1, 1, 6, 6);
        QCOMPARE(patternOf(s), expected);
    }

    void ellipseIsSymmetricInsideItsBox_data()
    {
        QTest::addColumn<QRect>("box"); // left, top and exclusive size
        QTest::addColumn<int>("width");
        QTest::addColumn<int>("fillStyle");
        QTest::newRow("wide, even sizes") << QRect(4, 5, 30, 12) << 1 << 1;
        QTest::newRow("odd sizes, filled") << QRect(4, 5, 17, 9) << 1 << 0;
        QTest::newRow("one column") << QRect(6, 4, 1, 11) << 1 << 1;
        QTest::newRow("two by two") << QRect(6, 4, 2, 2) << 1 << 1;
        QTest::newRow("thin and long") << QRect(4, 8, 33, 3) << 1 << 0;
        QTest::newRow("pen 3") << QRect(8, 8, 21, 14) << 3 << 1;
        QTest::newRow("pen 5, filled") << QRect(8, 8, 14, 19) << 5 << 0;
    }
    void ellipseIsSymmetricInsideItsBox()
    {
        QFETCH(QRect, box);
        QFETCH(int, width);
        QFETCH(int, fillStyle);
        Surface s = blank(44, 36);
        s.ForeColor = Black;
        s.FillColor = Green;
        s.FillStyle = fillStyle;
        s.setDrawWidth(width);
        s.Ellipse(box.left(), box.top(), box.left() + box.width(), box.top() + box.height());
        // The pen's reach past the box on each side: 0 for width 1, 1 for width 3, 2 for width 5.
        const int reach = (width - 1) / 2;
        const QRect covered = box.adjusted(-reach, -reach, reach, reach);
        QVERIFY(mirrored(s, covered));
        // The pen reaches every side of the box and no further: right and bottom are exclusive.
        for (int y = 0; y < s.height(); ++y)
            for (int x = 0; x < s.width(); ++x)
                QVERIFY(covered.contains(x, y) || s.GetPixel(x, y) == White);
        // Midway along each side, the outermost pixel the pen should reach must be inked; for
        // QRect(4, 5, 30, 12) the left one is at (4, 10).
        QCOMPARE(s.GetPixel(box.left() - reach, box.center().y()), Black);
        QCOMPARE(s.GetPixel(box.left() + box.width() - 1 + reach, box.center().y()), Black);
        QCOMPARE(s.GetPixel(box.center().x(), box.top() - reach), Black);
        QCOMPARE(s.GetPixel(box.center().x(), box.top() + box.height() - 1 + reach), Black);
    }

    void emptyEllipseBoxDrawsNothing_data()
    {
        QTest::addColumn<QRect>("box"); // left, top, right, bottom as the corners' coordinates
        QTest::newRow("no width") << QRect(QPoint(2, 1), QPoint(2, 5));
        QTest::newRow("no height") << QRect(QPoint(1, 3), QPoint(5, 3));
        // The QRect is not normalised, so left() 5 and right() 1 are passed in reversed order.
        QTest::newRow("turned round") << QRect(QPoint(5, 5), QPoint(1, 1));
    }
    void emptyEllipseBoxDrawsNothing()
    {
        QFETCH(QRect, box);
        Surface s = blank(6, 6);
        s.setDrawWidth(3);
        s.FillStyle = 0;
        s.ForeColor = Black;
        s.FillColor = Black;
        // right() and bottom() are passed as they stand, so "no width" gives left 2 and right 2; a
        // width 3 pen and a solid fill must still leave the surface blank.
        s.Ellipse(box.left(), box.top(), box.right(), box.bottom());
        QCOMPARE(patternOf(s), (QStringList(6, QStringLiteral("......"))));
    }

    void widePenStampsItsDiscOnTheOutline_data()
    {
        QTest::addColumn<int>("width");
        for (int width : {2, 3, 4, 7})
            QTest::addRow("width %d", width) << width;
    }
    void widePenStampsItsDiscOnTheOutline()
    {
        QFETCH(int, width);
        const QRect box(12, 14, 19, 11);
        Surface outline = blank(44, 40);
        outline.ForeColor = Black;
        outline.Ellipse(box.left(), box.top(), box.left() + box.width(), box.top() + box.height());
        Surface stamped = blank(44, 40);
        stamped.setDrawWidth(width);
        // The expected wide ellipse is the union of the pen's shape, placed by PSet at the same
        // width, on every pixel of the width 1 outline.
        for (int y = 0; y < outline.height(); ++y)
            for (int x = 0; x < outline.width(); ++x)
                if (outline.GetPixel(x, y) == Black)
                    stamped.PSet(x, y, Black);
        Surface wide = blank(44, 40);
        wide.ForeColor = Black;
        wide.setDrawWidth(width);
        wide.Ellipse(box.left(), box.top(), box.left() + box.width(), box.top() + box.height());
        QCOMPARE(patternOf(wide), patternOf(stamped));
    }

    void ellipseClippedKeepsItsShape_data()
    {
        QTest::addColumn<int>("width");
        QTest::newRow("pen 1") << 1;
        QTest::newRow("pen 4") << 4;
    }
    void ellipseClippedKeepsItsShape()
    {
        QFETCH(int, width);
        const QPoint offset(10, 12);
        Surface big = blank(60, 60);
        // The 12x9 window at offset (10,12) sees big's columns 10 to 21 and rows 12 to 20, which
        // take in the ellipse's left edge at x 15.
        Surface small = blank(12, 9);
        for (Surface* s : {&big, &small}) {
            s->ForeColor = Black;
            s->FillColor = Red;
            s->FillStyle = 0;
            s->setDrawWidth(width);
        }
        big.Ellipse(15, 17, 40, 31);
        small.Ellipse(15 - offset.x(), 17 - offset.y(), 40 - offset.x(), 31 - offset.y());
        QVERIFY(sameWindow(big, small, offset));
        // Keeps the test from passing on a window that lies off the ellipse: some black outline
        // pixel must land in it.
        QVERIFY(patternOf(small).join(QString()).contains(QLatin1Char('#')));
    }
};

// QTEST_MAIN supplies main, which runs the slots in order; the moc include is needed because the
// Q_OBJECT class lives in this .cpp file.
QTEST_MAIN(SurfaceShapesTest)
#include "tst_surface_shapes.moc"
