#include "FloatColour.h"
#include "document/AppState.h"
#include "document/Document.h"
#include "document/ToolEngine.h"

#include <QTest>

namespace {

constexpr ColorValue White = 0xFFFFFF;
constexpr ColorValue Black = 0x000000;
constexpr ColorValue Red = 0x0000FF;
constexpr ColorValue Green = 0x00FF00;

constexpr ColorValue grey(int level)
{
    return level * 0x010101;
}

constexpr int AirbrushPressure = 0;
constexpr int BrightenPressure = 1;
constexpr int AirbrushSize = 2;
constexpr int BrightenSize = 3;
constexpr int BlurSize = 8;

class CountingView : public DocumentView {
public:
    int repaints = 0;
    void showCanvas() override { ++repaints; }
    void captionChanged() override {}
};

// A document with an image of one colour, driven through the tool engine at zoom 100.
struct Dabs {
    Document doc;
    AppState state;

    Dabs(int tool, QSize image, ColorValue colour)
    {
        doc.Buffer = Surface(image.width(), image.height(), colour);
        state.CurrentTool = tool;
    }

    // The size and the pressure of whichever tool is current.
    void settings(double size, double pressure)
    {
        state.SelectorSettings[AirbrushSize].Value = size;
        state.SelectorSettings[BrightenSize].Value = size;
        state.SelectorSettings[BlurSize].Value = size;
        state.SelectorSettings[AirbrushPressure].Value = pressure;
        state.SelectorSettings[BrightenPressure].Value = pressure;
    }

    void call(int x, int y, bool held = true) { ApplyTool(doc, state, x, y, 100, held); }

    void floatSelection(QRect rect, ColorValue colour)
    {
        floatColour(doc, rect, colour);
    }
};

// The pixels, row by row, whose colour is not `colour`.
QList<QPoint> pixelsNotOf(const Surface& s, ColorValue colour)
{
    QList<QPoint> out;
    for (int y = 0; y < s.height(); ++y)
        for (int x = 0; x < s.width(); ++x)
            if (s.GetPixel(x, y) != colour)
                out << QPoint(x, y);
    return out;
}

// The pixels of a surface of `size`, row by row, within `radius` of `centre`; none for a
// negative radius.
QList<QPoint> discIn(QSize size, QPoint centre, int radius)
{
    QList<QPoint> out;
    if (radius < 0)
        return out;
    for (int y = 0; y < size.height(); ++y)
        for (int x = 0; x < size.width(); ++x) {
            const QPoint d = QPoint(x, y) - centre;
            if (d.x() * d.x() + d.y() * d.y() <= radius * radius)
                out << QPoint(x, y);
        }
    return out;
}

Surface stripes(QSize size, int firstRight, ColorValue left, ColorValue right)
{
    Surface s(size.width(), size.height(), left);
    s.fillRect(QRect(firstRight, 0, size.width() - firstRight, size.height()), right);
    return s;
}

} // namespace

class TestDabTools : public QObject {
    Q_OBJECT
private slots:
    // One press: the pixels that change form a disc (its outermost ring keeps its colour),
    // strongest at the centre; points outside the image are skipped.
    void oneDab_data()
    {
        QTest::addColumn<int>("tool");
        QTest::addColumn<int>("lightMode");
        QTest::addColumn<double>("size");
        QTest::addColumn<double>("pressure");
        QTest::addColumn<ColorValue>("foreground");
        QTest::addColumn<ColorValue>("image");
        QTest::addColumn<QPoint>("centre");
        QTest::addColumn<ColorValue>("atCentre");
        QTest::addColumn<int>("changedRadius"); // -1: nothing changes

        const int A = ToolAirbrush;
        const int L = ToolBrighten;
        const QPoint mid(15, 15);
        QTest::newRow("airbrush 10 at 100%") << A << 0 << 10.0 << 100.0 << Black << White << mid << grey(51) << 8;
        QTest::newRow("airbrush 10 at 50%") << A << 0 << 10.0 << 50.0 << Black << White << mid << grey(221) << 8;
        QTest::newRow("airbrush 10 at 0%") << A << 0 << 10.0 << 0.0 << Black << White << mid << grey(236) << 8;
        QTest::newRow("airbrush in red") << A << 0 << 10.0 << 100.0 << Red << White << mid << ColorValue(0x3333FF) << 8;
        QTest::newRow("airbrush 7: rings 2, 4, 5, 7") << A << 0 << 7.0 << 100.0 << Black << White << mid << grey(64) << 5;
        QTest::newRow("airbrush 2: one ring, kept") << A << 0 << 2.0 << 100.0 << Black << White << mid << White << -1;
        QTest::newRow("airbrush 2.5 is 2") << A << 0 << 2.5 << 100.0 << Black << White << mid << White << -1;
        QTest::newRow("airbrush 1.4 is 1: no ring") << A << 0 << 1.4 << 100.0 << Black << White << mid << White << -1;
        QTest::newRow("airbrush in the corner") << A << 0 << 10.0 << 100.0 << Black << White << QPoint(0, 0) << grey(51)
                                                << 8;
        QTest::newRow("airbrush 100 past the corner")
            << A << 0 << 100.0 << 100.0 << Black << White << QPoint(-60, -60) << ColorValue(-1) << 98;
        QTest::newRow("airbrush far outside") << A << 0 << 100.0 << 100.0 << Black << White << QPoint(-500, 40)
                                              << ColorValue(-1) << -1;
        QTest::newRow("brighten 10 at 100%") << L << 0 << 10.0 << 100.0 << Red << Black << mid << grey(204) << 8;
        QTest::newRow("darken 10 at 50%") << L << 1 << 10.0 << 50.0 << Red << White << mid << grey(251) << 8;
        QTest::newRow("style 2 darkens too") << L << 2 << 10.0 << 100.0 << Red << White << mid << grey(51) << 8;
        QTest::newRow("brighten 2: one ring, kept") << L << 0 << 2.0 << 100.0 << Red << Black << mid << Black << -1;
        QTest::newRow("brighten 1: no ring") << L << 0 << 1.0 << 100.0 << Red << Black << mid << Black << -1;
    }

    void oneDab()
    {
        QFETCH(int, tool);
        QFETCH(int, lightMode);
        QFETCH(double, size);
        QFETCH(double, pressure);
        QFETCH(ColorValue, foreground);
        QFETCH(ColorValue, image);
        QFETCH(QPoint, centre);
        QFETCH(ColorValue, atCentre);
        QFETCH(int, changedRadius);

        Dabs dabs(tool, QSize(31, 31), image);
        dabs.settings(size, pressure);
        dabs.state.LightMode = lightMode;
        dabs.state.SelColor[0] = foreground;
        dabs.call(centre.x(), centre.y());

        QCOMPARE(dabs.doc.Buffer.GetPixel(centre.x(), centre.y()), atCentre);
        QCOMPARE(pixelsNotOf(dabs.doc.Buffer, image), discIn(QSize(31, 31), centre, changedRadius));
    }

    // Ring i of the airbrush at 100% keeps i / Rings of the pixel; each offset belongs to the
    // innermost ring whose radius (Size / Rings * i, rounded half to even) covers it.
    void ringsOfTheDisc_data()
    {
        QTest::addColumn<double>("size");
        QTest::addColumn<QPoint>("offset");
        QTest::addColumn<int>("level");

        QTest::newRow("10: (2, 0) in ring 1") << 10.0 << QPoint(2, 0) << 51;
        QTest::newRow("10: (1, 1) in ring 1") << 10.0 << QPoint(1, 1) << 51;
        QTest::newRow("10: (3, 0) in ring 2") << 10.0 << QPoint(3, 0) << 102;
        QTest::newRow("10: (2, 2) in ring 2") << 10.0 << QPoint(2, -2) << 102;
        QTest::newRow("10: (5, 3) in ring 3") << 10.0 << QPoint(-5, 3) << 153;
        QTest::newRow("10: (8, 0) in ring 4") << 10.0 << QPoint(0, 8) << 204;
        QTest::newRow("10: (6, 6) outside ring 4") << 10.0 << QPoint(6, 6) << 255;
        QTest::newRow("9: radius 4 ends ring 2") << 9.0 << QPoint(4, 0) << 128;
        QTest::newRow("9: 6.75 makes ring 3 reach 7") << 9.0 << QPoint(7, 0) << 191;
        QTest::newRow("9: (8, 0) in the last ring") << 9.0 << QPoint(8, 0) << 255;
        QTest::newRow("7: 3.5 makes ring 2 reach 4") << 7.0 << QPoint(4, 0) << 128;
        QTest::newRow("7: 5.25 makes ring 3 reach 5") << 7.0 << QPoint(5, 0) << 191;
        QTest::newRow("7: (6, 0) in the last ring") << 7.0 << QPoint(6, 0) << 255;
        QTest::newRow("5: two rings, the first to 2") << 5.0 << QPoint(2, 0) << 128;
        QTest::newRow("5: 2.5 makes ring 1 reach only 2") << 5.0 << QPoint(3, 0) << 255;
    }

    void ringsOfTheDisc()
    {
        QFETCH(double, size);
        QFETCH(QPoint, offset);
        QFETCH(int, level);

        Dabs dabs(ToolAirbrush, QSize(41, 41), White);
        dabs.settings(size, 100);
        dabs.call(20, 20);
        QCOMPARE(dabs.doc.Buffer.GetPixel(20 + offset.x(), 20 + offset.y()), grey(level));
    }

    // Every press and move adds a dab with the colour and pressure of its moment; the release
    // adds none but still repaints the canvas.
    void dabsBuildUpAndTheReleaseOnlyRepaints()
    {
        Dabs dabs(ToolAirbrush, QSize(21, 21), White);
        CountingView view;
        dabs.doc.setView(&view);
        dabs.settings(10, 100);

        dabs.call(10, 10);
        QCOMPARE(dabs.doc.Buffer.GetPixel(10, 10), grey(51));
        dabs.call(10, 10);
        QCOMPARE(dabs.doc.Buffer.GetPixel(10, 10), grey(10)); // 51 / 5
        dabs.state.SelColor[0] = Red;
        dabs.call(10, 10);
        QCOMPARE(dabs.doc.Buffer.GetPixel(10, 10), ColorValue(206 + 256 * 2 + 65536 * 2)); // 255 - (255 - 10) / 5
        dabs.state.SelectorSettings[AirbrushPressure].Value = 0;
        dabs.call(10, 10);
        QCOMPARE(dabs.doc.Buffer.GetPixel(10, 10), ColorValue(210 + 256 * 2 + 65536 * 2)); // keeps 51 / 55
        const QImage beforeRelease = dabs.doc.Buffer.image();
        QCOMPARE(view.repaints, 4);

        dabs.call(10, 10, false);
        QCOMPARE(dabs.doc.Buffer.image(), beforeRelease);
        QCOMPARE(view.repaints, 5);
    }

    // With a floating selection shown, the dab lands in it at the same image point, changes
    // only the part of the disc inside it, and the refresh stamps it into the image. The blur
    // darkens the selection's own top and left edges: outside it reads as black.
    void dabsGoIntoAFloatingSelection_data()
    {
        QTest::addColumn<int>("tool");
        QTest::addColumn<QPoint>("at");
        QTest::addColumn<QPoint>("changed"); // in the selection; (-1, -1) when nothing changes

        QTest::newRow("airbrush") << int(ToolAirbrush) << QPoint(12, 13) << QPoint(2, 3);
        QTest::newRow("darken") << int(ToolBrighten) << QPoint(12, 13) << QPoint(2, 3);
        QTest::newRow("blur") << int(ToolBlur) << QPoint(12, 13) << QPoint(0, 0);
        QTest::newRow("airbrush beside it") << int(ToolAirbrush) << QPoint(26, 26) << QPoint(-1, -1);
        QTest::newRow("blur beside it") << int(ToolBlur) << QPoint(26, 26) << QPoint(-1, -1);
    }

    void dabsGoIntoAFloatingSelection()
    {
        QFETCH(int, tool);
        QFETCH(QPoint, at);
        QFETCH(QPoint, changed);

        const QRect place(10, 10, 10, 10);
        Dabs dabs(tool, QSize(30, 30), White);
        dabs.floatSelection(place, White);
        dabs.settings(3, 100);
        dabs.state.LightMode = 1;
        dabs.call(at.x(), at.y());

        const Surface& selection = dabs.doc.BufferSelected;
        const QList<QPoint> inSelection = pixelsNotOf(selection, White);
        if (changed == QPoint(-1, -1)) {
            QVERIFY(inSelection.isEmpty());
        } else {
            QVERIFY(inSelection.contains(changed));
            QVERIFY(!inSelection.contains(QPoint(9, 9)));
        }
        QList<QPoint> inImage;
        for (const QPoint& p : inSelection)
            inImage << p + place.topLeft();
        QCOMPARE(pixelsNotOf(dabs.doc.Buffer, White), inImage);
        for (const QPoint& p : inSelection)
            QCOMPARE(dabs.doc.Buffer.GetPixel(p.x() + 10, p.y() + 10), selection.GetPixel(p.x(), p.y()));
    }

    // Each 2 x 2 block (pixel, above, above-left, left) averages in walk order, so later blocks
    // take in what earlier ones wrote; outside the image counts as black. Worked by hand for a
    // dab of size 2 (one ring of radius 2) at the corner of a white image.
    void blurAtTheCornerFollowsTheWalk()
    {
        Dabs dabs(ToolBlur, QSize(6, 6), White);
        dabs.settings(2, 0);
        dabs.call(0, 0);

        const QList<QList<int>> levels{{127, 96, 96, 255}, {127, 127, 255, 255}, {84, 255, 255, 255}};
        for (int y = 0; y < levels.size(); ++y)
            for (int x = 0; x < levels[y].size(); ++x)
                QCOMPARE(dabs.doc.Buffer.GetPixel(x, y), grey(levels[y][x]));
        QCOMPARE(pixelsNotOf(dabs.doc.Buffer, White).size(), 6);
    }

    // Red beside green: the first block across the border (offset (0, -2) from the centre)
    // averages each channel, 127.5 rounding to 128; nothing later rewrites its top row.
    void blurAveragesEachChannel()
    {
        Dabs dabs(ToolBlur, QSize(10, 10), White);
        dabs.doc.Buffer = stripes(QSize(10, 10), 5, Red, Green);
        dabs.settings(2, 0);
        dabs.call(5, 5);

        QCOMPARE(dabs.doc.Buffer.GetPixel(4, 2), ColorValue(0x008080));
        QCOMPARE(dabs.doc.Buffer.GetPixel(5, 2), ColorValue(0x008080));
        QCOMPARE(dabs.doc.Buffer.GetPixel(3, 2), Red);
        QCOMPARE(dabs.doc.Buffer.GetPixel(6, 2), Green);
    }

    void blurChangesNothing_data()
    {
        QTest::addColumn<double>("size");
        QTest::addColumn<bool>("uniform");

        QTest::newRow("one colour") << 10.0 << true;
        QTest::newRow("size 1 has no ring") << 1.0 << false;
    }

    void blurChangesNothing()
    {
        QFETCH(double, size);
        QFETCH(bool, uniform);

        Dabs dabs(ToolBlur, QSize(30, 30), White);
        dabs.doc.Buffer = uniform ? Surface(30, 30, 0x123456) : stripes(QSize(30, 30), 15, Red, Green);
        const QImage before = dabs.doc.Buffer.image();
        dabs.settings(size, 0);
        dabs.call(15, 15);
        dabs.call(16, 14);
        QCOMPARE(dabs.doc.Buffer.image(), before);
    }
};

QTEST_MAIN(TestDabTools)
#include "tst_dabtools.moc"
