/*
 * Tests colour packing and rounding. splitColor takes red from the low byte, green from the next
 * byte and blue from the one above, so 0x7F0000 splits to blue 127. RGB clamps each channel to
 * 0–255 before packing. toQRgb and fromQRgb convert to Qt's channel order and back, and system
 * colours resolve to ordinary colours. toInt32 rounds halves to even and saturates.
 */
#include "raster/ColorValue.h"
#include "raster/Rounding.h"

#include <QTest>

class ColorValueTest : public QObject {
    Q_OBJECT
private slots:
    void split_data()
    {
        QTest::addColumn<int>("color");
        QTest::addColumn<int>("red");
        QTest::addColumn<int>("green");
        QTest::addColumn<int>("blue");
        QTest::newRow("black") << 0 << 0 << 0 << 0;
        QTest::newRow("white") << 0xFFFFFF << 255 << 255 << 255;
        // 255 + 256 * 128 is 33023, which gives red 255 in the low byte and green 128 in the next.
        QTest::newRow("orange") << (255 + 256 * 128) << 255 << 128 << 0;
        QTest::newRow("blue only") << 0x7F0000 << 0 << 0 << 127;
        // Truncating division: -1 gives blue 0, green 0, red -1.
        QTest::newRow("minus one") << -1 << -1 << 0 << 0;
    }
    void split()
    {
        QFETCH(int, color);
        QFETCH(int, red);
        QFETCH(int, green);
        QFETCH(int, blue);
        const ColorChannels c = splitColor(color);
        QCOMPARE(c.red, red);
        QCOMPARE(c.green, green);
        QCOMPARE(c.blue, blue);
    }

    void rgbClampsEachChannel()
    {
        QCOMPARE(RGB(255, 128, 0), 255 + 256 * 128);
        // Red 300 clamps to 255, green -5 to 0 and blue 256 to 255, giving 255 + 65536 * 255.
        QCOMPARE(RGB(300, -5, 256), 255 + 65536 * 255);
    }

    void qrgbConversionSwapsRedAndBlue()
    {
        const ColorValue c = RGB(10, 20, 30);
        const QRgb q = toQRgb(c);
        QCOMPARE(qRed(q), 10);
        QCOMPARE(qGreen(q), 20);
        QCOMPARE(qBlue(q), 30);
        QCOMPARE(fromQRgb(q), c);
        // Converting a system colour gives the same QRgb as converting its resolved value.
        QCOMPARE(toQRgb(SystemColor::ButtonFace), toQRgb(resolveSystemColor(SystemColor::ButtonFace)));
        QVERIFY(!isSystemColor(resolveSystemColor(SystemColor::ButtonShadow)));
    }

    void roundsHalfToEven_data()
    {
        QTest::addColumn<double>("value");
        QTest::addColumn<int>("expected");
        QTest::newRow("2.5") << 2.5 << 2;
        QTest::newRow("3.5") << 3.5 << 4;
        QTest::newRow("-2.5") << -2.5 << -2;
        QTest::newRow("-3.5") << -3.5 << -4;
        QTest::newRow("10.5") << 10.5 << 10;
        QTest::newRow("11.5") << 11.5 << 12;
        // 1e12 is beyond the int range, so the result is the largest int.
        QTest::newRow("huge saturates") << 1e12 << 2147483647;
    }
    void roundsHalfToEven()
    {
        QFETCH(double, value);
        QFETCH(int, expected);
        QCOMPARE(toInt32(value), expected);
    }
};

QTEST_APPLESS_MAIN(ColorValueTest)
#include "tst_colorvalue.moc"
