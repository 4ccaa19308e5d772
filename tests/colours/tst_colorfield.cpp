/*
 * Checks DrawHueStrip and DrawColorField pixel by pixel on surfaces first filled with a colour
 * neither draws, so an undrawn pixel would show. Strip rows are read in the first and last columns
 * to show each row is one colour across; the field is read at corners, edges and inside; and a
 * redrawn field must equal a fresh one.
 */
#include "colours/ColorField.h"
#include "raster/Surface.h"

#include <QTest>

class ColorFieldTest : public QObject {
    Q_OBJECT
private slots:
    // Rows where segments meet: a segment's last box is covered by the next one's first,
    // whose start rounds half to even (42.5 to 42, 127.5 to 128, 212.5 to 212).
    void hueStripRows_data()
    {
        QTest::addColumn<int>("y");
        QTest::addColumn<int>("expected");
        QTest::newRow("top, red") << 0 << RGB(255, 0, 0);
        // Expected channels move by 6 a step: 6 one row below red, 3 = 255 - 6 * 42 in box 42 of
        // segment 5, 15 = 255 - 6 * 40 in box 40.
        QTest::newRow("one row down") << 1 << RGB(255, 0, 6);
        QTest::newRow("magenta where segment 1 starts") << 42 << RGB(255, 0, 255);
        QTest::newRow("last box of segment 1") << 84 << RGB(3, 0, 255);
        QTest::newRow("blue") << 85 << RGB(0, 0, 255);
        QTest::newRow("last box of segment 2") << 127 << RGB(0, 252, 255);
        // Boxes 0 and 1 of segment 3 both start at row 128 (127.5 and 128.5 round to even);
        // box 1 is drawn last.
        QTest::newRow("segment 3 starts with box 1") << 128 << RGB(0, 255, 249);
        QTest::newRow("green") << 170 << RGB(0, 255, 0);
        QTest::newRow("yellow") << 212 << RGB(255, 255, 0);
        QTest::newRow("box 40 of segment 5") << 253 << RGB(255, 15, 0);
        QTest::newRow("bottom, box 42 of segment 5") << 254 << RGB(255, 3, 0);
    }
    void hueStripRows()
    {
        QFETCH(int, y);
        QFETCH(int, expected);
        Surface strip(13, 255, RGB(1, 2, 3));
        DrawHueStrip(strip);
        // Both edge columns of the 13-wide strip, so a box covers its whole row.
        QCOMPARE(strip.GetPixel(0, y), expected);
        QCOMPARE(strip.GetPixel(12, y), expected);
    }

    void fieldPoints_data()
    {
        QTest::addColumn<int>("hue");
        QTest::addColumn<QPoint>("at");
        QTest::addColumn<int>("expected");
        const ColorValue red = RGB(255, 0, 0);
        const ColorValue azure = RGB(0, 128, 255);
        // Top left is white and the bottom row black whatever the hue.
        QTest::newRow("top left white") << red << QPoint(0, 0) << RGB(255, 255, 255);
        QTest::newRow("top right the hue") << red << QPoint(254, 0) << red;
        QTest::newRow("top right, other hue") << azure << QPoint(254, 0) << azure;
        QTest::newRow("bottom left black") << red << QPoint(0, 254) << RGB(0, 0, 0);
        QTest::newRow("bottom middle black") << azure << QPoint(127, 254) << RGB(0, 0, 0);
        QTest::newRow("bottom right black") << azure << QPoint(254, 254) << RGB(0, 0, 0);
        // The left column runs white to black: 255 * (254 - 118) / 254 is about 136.5, expected as
        // 137.
        QTest::newRow("left column grey") << red << QPoint(0, 118) << RGB(137, 137, 137);
        // 255 - 100 * (255 - c) / 254 per channel.
        QTest::newRow("top row between white and hue") << azure << QPoint(100, 0) << RGB(155, 205, 255);
        // The hue times 154 / 254.
        QTest::newRow("right column darkened") << azure << QPoint(254, 100) << RGB(0, 78, 155);
    }
    void fieldPoints()
    {
        QFETCH(int, hue);
        QFETCH(QPoint, at);
        QFETCH(int, expected);
        Surface field(255, 255, RGB(1, 2, 3));
        DrawColorField(field, hue);
        QCOMPARE(field.GetPixel(at.x(), at.y()), expected);
    }

    // A new hue replaces the whole field.
    void redrawReplacesEveryPixel()
    {
        Surface field(255, 255);
        DrawColorField(field, RGB(255, 0, 0));
        DrawColorField(field, RGB(0, 0, 255));
        // The fresh surface starts another colour, so equality shows the second draw overwrote
        // every red pixel of the first.
        Surface fresh(255, 255, RGB(9, 9, 9));
        DrawColorField(fresh, RGB(0, 0, 255));
        QCOMPARE(field.image(), fresh.image());
    }
};

// Runs under a core application, with no windows.
QTEST_GUILESS_MAIN(ColorFieldTest)
#include "tst_colorfield.moc"
