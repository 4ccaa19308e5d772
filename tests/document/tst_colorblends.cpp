/*
 * Checks the colour helpers GreyLevel, BlendFromForeground and ShadeColor with Qt data-driven
 * tests. Each *_data slot lists named rows of inputs and expected values, and the matching slot
 * fetches one row, calls the helper and compares the result. Channels are packed as red + 256 *
 * green + 65536 * blue, as the hand-built expected values show.
 */
#include "document/ColorBlends.h"

#include <QTest>

namespace {
constexpr ColorValue White = 0xFFFFFF;
constexpr ColorValue Black = 0x000000;

constexpr ColorValue grey(int level)
{
    // Copies level into all three channels, so grey(128) is 0x808080; this holds only for levels 0
    // to 255.
    return level * 0x010101;
}
}

class TestColorBlends : public QObject {
    Q_OBJECT
private slots:
    void greyLevel_data()
    {
        QTest::addColumn<ColorValue>("colour");
        QTest::addColumn<int>("level");

        QTest::newRow("white reaches only 254") << White << 254;
        QTest::newRow("black") << Black << 0;
        QTest::newRow("red") << ColorValue(0x0000FF) << 76;
        QTest::newRow("green") << ColorValue(0x00FF00) << 150;
        QTest::newRow("blue") << ColorValue(0xFF0000) << 28;
        // This row and the next sit either side of 127 (127.498 and 126.502), and both must give
        // 127, so the level is rounded to the nearest whole number, not truncated.
        QTest::newRow("0x808080 (127.498)") << ColorValue(0x808080) << 127;
        QTest::newRow("0x7F7F7F (126.502)") << ColorValue(0x7F7F7F) << 127;
        QTest::newRow("weights follow the channels") << ColorValue(0x0A141E) << 22; // 11.76 + 8.94 + 1.10
        QTest::newRow("outside the surface (-1)") << ColorValue(-1) << 0;
    }

    void greyLevel()
    {
        QFETCH(ColorValue, colour);
        QFETCH(int, level);
        QCOMPARE(GreyLevel(colour), level);
    }

    // The foreground blend and both shades share one line from the anchor (Position 0) to
    // the pixel's colour (Position = Steps), clamped per channel, rounded half to even.
    void blends_data()
    {
        QTest::addColumn<QString>("anchor"); // "foreground", "white" or "black"
        QTest::addColumn<ColorValue>("foreground");
        QTest::addColumn<ColorValue>("pixel");
        QTest::addColumn<int>("steps");
        QTest::addColumn<int>("position");
        QTest::addColumn<ColorValue>("result");

        QTest::newRow("5/6 of the way: 212.5 to 212") << "foreground" << Black << White << 6 << 5 << grey(212);
        QTest::newRow("half way: 127.5 to 128") << "foreground" << Black << White << 6 << 3 << grey(128);
        QTest::newRow("position 0 is the foreground") << "foreground" << Black << White << 6 << 0 << Black;
        QTest::newRow("position = steps is the pixel") << "foreground" << Black << White << 6 << 6 << White;
        // With steps of 0 or below, the pixel comes back unchanged whatever the position, so the
        // position is never divided by zero steps.
        QTest::newRow("steps 0 keep the pixel") << "foreground" << Black << ColorValue(0x123456) << 0 << 3
                                                << ColorValue(0x123456);
        QTest::newRow("negative steps keep the pixel")
            << "foreground" << Black << ColorValue(0x123456) << -4 << 0 << ColorValue(0x123456);
        // red 10 -> 250, green 200 -> 100, blue 0 -> 0: a quarter of the way from the anchor
        QTest::newRow("channels apart") << "foreground" << ColorValue(0x00C80A) << ColorValue(0x0064FA) << 4
                                        << 1 << ColorValue(0x00AF46);
        // A position past the steps carries the line beyond the pixel: 0 + 200 * 4 / 2 = 400,
        // which clamps to 255 in each channel.
        QTest::newRow("past the pixel clamps at 255") << "foreground" << Black << grey(200) << 2 << 4 << White;
        QTest::newRow("past the pixel clamps at 0") << "foreground" << White << grey(100) << 2 << 4 << Black;
        // red: 255 - (255 - -1) / 2 = 127; green and blue: 127.5 to 128
        QTest::newRow("-1 is red -1, green and blue 0")
            << "foreground" << White << ColorValue(-1) << 2 << 1 << ColorValue(127 + 256 * 128 + 65536 * 128);
        QTest::newRow("-1 carried to its end clamps to black") << "foreground" << White << ColorValue(-1) << 2 << 2
                                                                << Black;

        // Traced per channel from anchor 255 over a quarter of the way: red 255 - 155 / 4 = 216.25
        // gives 216, green 255 - 205 / 4 = 203.75 gives 204, and blue 255 - 255 / 4 = 191.25 gives
        // 191.
        QTest::newRow("shade to white") << "white" << Black << ColorValue(100 + 256 * 50) << 4 << 1
                                        << ColorValue(216 + 256 * 204 + 65536 * 191);
        QTest::newRow("shade to black") << "black" << Black << White << 4 << 1 << grey(64);
        // Green already equals the anchor and stays 255; red and blue go to 255 - 255 * 2 / 5 =
        // 153, which is 0x99.
        QTest::newRow("shade keeps an anchor channel") << "white" << Black << ColorValue(0x00FF00) << 5 << 2
                                                       << ColorValue(0x99FF99);
        QTest::newRow("shade with steps 0") << "black" << Black << grey(9) << 0 << 0 << grey(9);
    }

    void blends()
    {
        QFETCH(QString, anchor);
        QFETCH(ColorValue, foreground);
        QFETCH(ColorValue, pixel);
        QFETCH(int, steps);
        QFETCH(int, position);
        QFETCH(ColorValue, result);

        // Rows other than "foreground" go to ShadeColor, which ignores the foreground column;
        // "black" passes true and "white" passes false.
        const ColorValue got = anchor == "foreground" ? BlendFromForeground(pixel, steps, position, foreground)
                                                      : ShadeColor(pixel, steps, position, anchor == "black");
        QCOMPARE(got, result);
    }
};

QTEST_MAIN(TestColorBlends)
#include "tst_colorblends.moc"
