#include "FloatColour.h"
#include "document/AppState.h"
#include "document/CanvasMouse.h"
#include "document/Document.h"
#include "document/ToolEngine.h"

#include <QTest>

namespace {

constexpr ColorValue White = 0xFFFFFF;
constexpr ColorValue Black = 0x000000;
constexpr ColorValue Red = 0x0000FF;
constexpr ColorValue Green = 0x00FF00;
constexpr ColorValue Blue = 0xFF0000;
constexpr ColorValue Yellow = 0x00FFFF;

// A white image in a document with one of the shape tools current; the press point is set
// as the canvas's press sets it, then the engine gets the held calls and the release.
struct Shapes {
    Document doc;
    AppState state;

    Shapes(int tool, QSize image, double zoom = 100)
    {
        doc.Buffer = Surface(image.width(), image.height(), White);
        doc.setViewGeometry(QSize(300, 200), 16, 16);
        doc.setZoomFactor(zoom);
        state.CurrentTool = tool;
        state.SelectorSettings[5].Value = 1;
        state.SelectorSettings[6].Value = 1;
    }

    void press(QPointF p)
    {
        doc.Buffer.CurrentX = float(p.x());
        doc.Buffer.CurrentY = float(p.y());
        doc.BufferSelected.CurrentX = float(p.x() - doc.BufferSelected.Left);
        doc.BufferSelected.CurrentY = float(p.y() - doc.BufferSelected.Top);
        ApplyTool(doc, state, int(p.x()), int(p.y()), doc.GetZoomFactor(), true);
    }
    void move(QPoint p) { ApplyTool(doc, state, p.x(), p.y(), doc.GetZoomFactor(), true); }
    void release(QPoint p) { ApplyTool(doc, state, p.x(), p.y(), doc.GetZoomFactor(), false); }

    void drag(QPointF from, QPoint to)
    {
        press(from);
        move(to);
        release(to);
    }

    OverlayRect& overlay() { return state.CurrentTool == ToolRectangle ? doc.DrawBox : doc.DrawCircle; }

    void floatSelection(int left, int top, int w, int h, ColorValue colour)
    {
        floatColour(doc, QRect(left, top, w, h), colour);
    }
};

// The box around every pixel that is not the given colour.
QRect boundsOfAllBut(const Surface& s, ColorValue colour)
{
    QRect r;
    for (int y = 0; y < s.height(); ++y)
        for (int x = 0; x < s.width(); ++x)
            if (s.GetPixel(x, y) != colour)
                r |= QRect(x, y, 1, 1);
    return r;
}

QSet<ColorValue> coloursIn(const Surface& s)
{
    QSet<ColorValue> out;
    for (int y = 0; y < s.height(); ++y)
        for (int x = 0; x < s.width(); ++x)
            out.insert(s.GetPixel(x, y));
    return out;
}

} // namespace

class TestShapeTools : public QObject {
    Q_OBJECT
private slots:
    // Held calls only place the outline, in canvas pixels, whichever way the drag goes;
    // the image stays as it was.
    void heldCallsPlaceTheOverlay_data()
    {
        QTest::addColumn<int>("tool");
        QTest::addColumn<double>("zoom");
        QTest::addColumn<QPointF>("press");
        QTest::addColumn<QPoint>("pointer");
        QTest::addColumn<QRect>("overlay");

        for (const int tool : {int(ToolRectangle), int(ToolCircle)}) {
            const QByteArray name = tool == ToolRectangle ? "rectangle " : "circle ";
            QTest::newRow(name + "down-right") << tool << 200.0 << QPointF(10, 20) << QPoint(30, 5) << QRect(20, 10, 40, 30);
            QTest::newRow(name + "up-left") << tool << 200.0 << QPointF(30, 5) << QPoint(10, 20) << QRect(20, 10, 40, 30);
            QTest::newRow(name + "same column") << tool << 300.0 << QPointF(7, 2) << QPoint(7, 9) << QRect(21, 6, 0, 21);
            // 3.5 canvas pixels rounds to 4, 16.5 to 16: the far edge stays on the pointer.
            QTest::newRow(name + "fractional press") << tool << 200.0 << QPointF(1.75, 2.25) << QPoint(10, 0)
                                                     << QRect(4, 0, 16, 4);
        }
    }

    void heldCallsPlaceTheOverlay()
    {
        QFETCH(int, tool);
        QFETCH(double, zoom);
        QFETCH(QPointF, press);
        QFETCH(QPoint, pointer);
        QFETCH(QRect, overlay);

        Shapes shapes(tool, QSize(40, 40), zoom);
        shapes.press(press);
        shapes.move(pointer);
        QVERIFY(shapes.overlay().Visible);
        QCOMPARE(shapes.overlay().rect(), overlay);
        QCOMPARE(coloursIn(shapes.doc.Buffer), QSet<ColorValue>{White});
        QVERIFY(!(tool == ToolRectangle ? shapes.doc.DrawCircle : shapes.doc.DrawBox).Visible);

        shapes.release(pointer);
        QVERIFY(!shapes.overlay().Visible);
    }

    // Each style on each tool: the border is always the foreground colour; the inside is
    // left alone, the background colour, or the foreground with the border width ignored.
    // The settings stay on both surfaces.
    void shapeStyles_data()
    {
        QTest::addColumn<int>("tool");
        QTest::addColumn<int>("style");
        QTest::addColumn<double>("width");
        QTest::addColumn<ColorValue>("inside");
        QTest::addColumn<QRect>("bounds");
        QTest::addColumn<int>("fillStyle");
        QTest::addColumn<int>("drawWidth");
        QTest::addColumn<ColorValue>("fillColor");

        // The drag spans pixels 3..12 x 4..10; the circle's box leaves out the last column and row.
        const QRect box(3, 4, 10, 7);
        const QRect oval(3, 4, 9, 6);
        QTest::newRow("rectangle border only") << int(ToolRectangle) << 0 << 1.0 << White << box << 1 << 1 << Green;
        QTest::newRow("rectangle border and fill") << int(ToolRectangle) << 1 << 1.0 << Blue << box << 0 << 1 << Blue;
        QTest::newRow("rectangle fill only") << int(ToolRectangle) << 2 << 5.0 << Red << box << 0 << 1 << Red;
        QTest::newRow("rectangle border 3") << int(ToolRectangle) << 0 << 3.0 << White << box.adjusted(-1, -1, 1, 1) << 1 << 3
                                            << Green;
        QTest::newRow("rectangle border 4.5 rounds to 4") << int(ToolRectangle) << 1 << 4.5 << Blue
                                                          << box.adjusted(-2, -2, 1, 1) << 0 << 4 << Blue;
        QTest::newRow("circle border only") << int(ToolCircle) << 0 << 1.0 << White << oval << 1 << 1 << Green;
        QTest::newRow("circle border and fill") << int(ToolCircle) << 1 << 1.0 << Blue << oval << 0 << 1 << Blue;
        QTest::newRow("circle fill only") << int(ToolCircle) << 2 << 5.0 << Red << oval << 0 << 1 << Red;
        QTest::newRow("circle border 3") << int(ToolCircle) << 0 << 3.0 << White << oval.adjusted(-1, -1, 1, 1) << 1 << 3
                                         << Green;
    }

    void shapeStyles()
    {
        QFETCH(int, tool);
        QFETCH(int, style);
        QFETCH(double, width);
        QFETCH(ColorValue, inside);
        QFETCH(QRect, bounds);
        QFETCH(int, fillStyle);
        QFETCH(int, drawWidth);
        QFETCH(ColorValue, fillColor);

        Shapes shapes(tool, QSize(20, 20));
        shapes.state.ShapeStyle = style;
        shapes.state.SelColor = {Red, Blue};
        shapes.state.SelectorSettings[tool == ToolRectangle ? 5 : 6].Value = width;
        shapes.state.SelectorSettings[tool == ToolRectangle ? 6 : 5].Value = 9; // the other tool's
        shapes.doc.Buffer.FillColor = Green;
        shapes.doc.BufferSelected.FillColor = Green;
        shapes.drag(QPointF(3, 4), QPoint(12, 10));

        const Surface& image = shapes.doc.Buffer;
        QCOMPARE(boundsOfAllBut(image, White), bounds);
        QCOMPARE(image.GetPixel(7, 4), Red);  // top edge
        QCOMPARE(image.GetPixel(3, 7), Red);  // left edge
        QCOMPARE(image.GetPixel(7, 7), inside);
        QCOMPARE(coloursIn(image), (QSet<ColorValue>{White, Red, inside}));

        for (const Surface* s : {&shapes.doc.Buffer, static_cast<Surface*>(&shapes.doc.BufferSelected)}) {
            QCOMPARE(s->FillStyle, fillStyle);
            QCOMPARE(s->DrawWidth(), drawWidth);
            QCOMPARE(s->FillColor, fillColor);
            QCOMPARE(s->ForeColor, Red);
        }
    }

    // The rectangle's far corner is the release point; the circle keeps the box of the last
    // held call.
    void releaseAwayFromTheLastMove_data()
    {
        QTest::addColumn<int>("tool");
        QTest::addColumn<QRect>("bounds");
        QTest::newRow("rectangle") << int(ToolRectangle) << QRect(2, 2, 15, 13);
        QTest::newRow("circle") << int(ToolCircle) << QRect(2, 2, 6, 4);
    }

    void releaseAwayFromTheLastMove()
    {
        QFETCH(int, tool);
        QFETCH(QRect, bounds);

        Shapes shapes(tool, QSize(20, 20));
        shapes.press(QPointF(2, 2));
        shapes.move(QPoint(12, 12));
        shapes.move(QPoint(8, 6));
        shapes.release(QPoint(16, 14));
        QCOMPARE(boundsOfAllBut(shapes.doc.Buffer, White), bounds);
    }

    // Through the canvas at zoom 300: the rectangle's corners are the pixels pressed and
    // released; the circle fills the pixels the outline showed over.
    void dragOnTheCanvas_data()
    {
        QTest::addColumn<int>("tool");
        QTest::addColumn<QRect>("overlay");
        QTest::addColumn<QRect>("bounds");
        QTest::newRow("rectangle") << int(ToolRectangle) << QRect(5, 11, 16, 7) << QRect(2, 4, 6, 3);
        QTest::newRow("circle") << int(ToolCircle) << QRect(5, 11, 16, 7) << QRect(2, 4, 5, 2);
    }

    void dragOnTheCanvas()
    {
        QFETCH(int, tool);
        QFETCH(QRect, overlay);
        QFETCH(QRect, bounds);

        Shapes shapes(tool, QSize(12, 10), 300);
        CanvasMouse mouse(shapes.doc, shapes.state);
        mouse.MouseDown(Qt::LeftButton, QPointF(6.5, 12)); // pixel 2, 4
        mouse.MouseMove(QPointF(21, 18));                   // pixel 7, 6
        QCOMPARE(shapes.overlay().rect(), overlay);
        mouse.MouseUp(Qt::LeftButton, QPointF(21, 18));
        QCOMPARE(boundsOfAllBut(shapes.doc.Buffer, White), bounds);
        QVERIFY(shapes.doc.Dirty);
    }

    // With a floating selection shown the shape goes into it, relative to its corner and
    // clipped to it (also where its box starts left of the selection); the image outside the
    // selection stays untouched, and inside it shows the selection.
    void drawsIntoAFloatingSelection_data()
    {
        QTest::addColumn<int>("tool");
        QTest::addColumn<int>("style");
        QTest::newRow("rectangle border") << int(ToolRectangle) << 0;
        QTest::newRow("rectangle fill") << int(ToolRectangle) << 2;
        QTest::newRow("circle border") << int(ToolCircle) << 0;
        QTest::newRow("circle fill") << int(ToolCircle) << 2;
    }

    void drawsIntoAFloatingSelection()
    {
        QFETCH(int, tool);
        QFETCH(int, style);
        const QPointF from(5, 12);
        const QPoint to(14, 17);

        // The same shape drawn on a plain image is the reference.
        Shapes plain(tool, QSize(30, 30));
        plain.state.ShapeStyle = style;
        plain.drag(from, to);

        Shapes shapes(tool, QSize(30, 30));
        shapes.state.ShapeStyle = style;
        shapes.floatSelection(10, 10, 10, 10, Yellow);
        shapes.drag(from, to);

        const QRect selection(10, 10, 10, 10);
        int drawn = 0;
        for (int y = 0; y < 30; ++y) {
            for (int x = 0; x < 30; ++x) {
                const ColorValue image = shapes.doc.Buffer.GetPixel(x, y);
                if (!selection.contains(x, y)) {
                    QCOMPARE(image, White);
                    continue;
                }
                const ColorValue expected = plain.doc.Buffer.GetPixel(x, y) == Black ? Black : Yellow;
                QCOMPARE(shapes.doc.BufferSelected.GetPixel(x - 10, y - 10), expected);
                QCOMPARE(image, expected);
                drawn += expected == Black;
            }
        }
        QVERIFY(drawn > 0);
    }
};

QTEST_MAIN(TestShapeTools)
#include "tst_shapetools.moc"
