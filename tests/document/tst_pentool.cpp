#include "FloatColour.h"
#include "document/AppState.h"
#include "document/CanvasMouse.h"
#include "document/Document.h"

#include <QTest>

namespace {

constexpr ColorValue White = 0xFFFFFF;
constexpr ColorValue Black = 0x000000;
constexpr ColorValue Red = 0x0000FF;
constexpr ColorValue Yellow = 0x00FFFF;

// A white image in a document with the pen current, driven through the canvas's mouse
// handlers and the real tool engine.
struct Pen {
    Document doc;
    AppState state;
    CanvasMouse mouse{doc, state};

    Pen(QSize image, double zoom, int style, double width)
    {
        doc.Buffer = Surface(image.width(), image.height(), White);
        doc.setViewGeometry(QSize(300, 200), 16, 16);
        doc.setZoomFactor(zoom);
        state.CurrentTool = ToolPen;
        state.PenStyle = style;
        state.SelectorSettings[4].Value = width;
    }

    // Canvas positions; the last one is the release.
    void drag(const QList<QPoint>& path)
    {
        mouse.MouseDown(Qt::LeftButton, path.first());
        for (const QPoint& p : path.mid(1, path.size() - 2))
            mouse.MouseMove(p);
        mouse.MouseUp(Qt::LeftButton, path.last());
    }

    // A floating selection of w x h in one colour at (left, top).
    void floatSelection(int left, int top, int w, int h, ColorValue colour)
    {
        floatColour(doc, QRect(left, top, w, h), colour);
    }
};

// The pixels of one colour, row by row.
QList<QPoint> pixelsOf(const Surface& s, ColorValue colour)
{
    QList<QPoint> out;
    for (int y = 0; y < s.height(); ++y)
        for (int x = 0; x < s.width(); ++x)
            if (s.GetPixel(x, y) == colour)
                out << QPoint(x, y);
    return out;
}

QRect boundsOf(const QList<QPoint>& points)
{
    QRect r;
    for (const QPoint& p : points)
        r |= QRect(p, QSize(1, 1));
    return r;
}

} // namespace

class TestPenTool : public QObject {
    Q_OBJECT
private slots:
    void freehandFollowsThePointer()
    {
        Pen pen(QSize(12, 10), 100, 0, 1);
        pen.drag({{2, 2}, {5, 5}, {5, 5}, {9, 5}, {9, 8}});
        const QList<QPoint> expected{{2, 2}, {3, 3}, {4, 4}, {5, 5}, {6, 5}, {7, 5}, {8, 5}, {9, 5}, {9, 6}, {9, 7}, {9, 8}};
        QCOMPARE(pixelsOf(pen.doc.Buffer, Black), expected);
        QVERIFY(pen.doc.Dirty);
    }

    // At zoom 300 the stroke goes through the pixels under the pointer: canvas 3..5 is pixel 1.
    void freehandAtZoomLandsUnderThePointer()
    {
        Pen pen(QSize(12, 10), 300, 0, 1);
        pen.drag({{5, 4}, {14, 5}, {33, 3}});
        const QList<QPoint> expected{{1, 1}, {2, 1}, {3, 1}, {4, 1}, {5, 1}, {6, 1}, {7, 1}, {8, 1}, {9, 1}, {10, 1}, {11, 1}};
        QCOMPARE(pixelsOf(pen.doc.Buffer, Black), expected);
    }

    // Press and release in one pixel: a dot of the brush width, set at the press; the
    // release, in another colour, adds nothing.
    void pressDot_data()
    {
        QTest::addColumn<double>("width");
        QTest::addColumn<int>("pixels");

        QTest::newRow("1") << 1.0 << 1;
        QTest::newRow("3") << 3.0 << 3;
        QTest::newRow("10.5 rounds to 10") << 10.5 << 10;
        QTest::newRow("11.5 rounds to 12") << 11.5 << 12;
    }

    void pressDot()
    {
        QFETCH(double, width);
        QFETCH(int, pixels);

        Pen pen(QSize(40, 40), 100, 0, width);
        pen.mouse.MouseDown(Qt::LeftButton, QPointF(20, 20));
        pen.state.SelColor[0] = Red;
        pen.mouse.MouseUp(Qt::LeftButton, QPointF(20, 20));

        const QRect dot = boundsOf(pixelsOf(pen.doc.Buffer, Black));
        QCOMPARE(dot.size(), QSize(pixels, pixels));
        QVERIFY(dot.contains(20, 20));
        QVERIFY(pixelsOf(pen.doc.Buffer, Red).isEmpty());
    }

    // Each call draws in the foreground colour of its moment.
    void strokeFollowsTheForegroundColour()
    {
        Pen pen(QSize(12, 4), 100, 0, 1);
        pen.mouse.MouseDown(Qt::LeftButton, QPointF(1, 1));
        pen.mouse.MouseMove(QPointF(4, 1));
        pen.state.SelColor[0] = Red;
        pen.mouse.MouseMove(QPointF(8, 1));
        pen.mouse.MouseUp(Qt::LeftButton, QPointF(8, 1));
        QCOMPARE(pixelsOf(pen.doc.Buffer, Black), (QList<QPoint>{{1, 1}, {2, 1}, {3, 1}}));
        QCOMPARE(pixelsOf(pen.doc.Buffer, Red), (QList<QPoint>{{4, 1}, {5, 1}, {6, 1}, {7, 1}, {8, 1}}));
    }

    // Nothing is drawn during the drag; a rubber band in canvas pixels runs from the press
    // point to the pointer; the release draws the segment and hides the band.
    void straightLine()
    {
        Pen pen(QSize(16, 12), 200, 1, 1);
        pen.mouse.MouseDown(Qt::LeftButton, QPointF(4, 6)); // exact 1.75, 2.75: pixel 2, 3
        pen.mouse.MouseMove(QPointF(16, 6));
        pen.mouse.MouseMove(QPointF(24, 18));
        QVERIFY(pixelsOf(pen.doc.Buffer, Black).isEmpty());
        const OverlayLine& band = pen.doc.FollowLine;
        QVERIFY(band.Visible);
        QCOMPARE(QLine(band.X1, band.Y1, band.X2, band.Y2), QLine(4, 6, 24, 18)); // 3.5, 5.5 rounded to even

        pen.mouse.MouseUp(Qt::LeftButton, QPointF(25, 19));
        QVERIFY(!pen.doc.FollowLine.Visible);
        const QList<QPoint> line = pixelsOf(pen.doc.Buffer, Black);
        QCOMPARE(line.size(), 11);
        QCOMPARE(line.first(), QPoint(2, 3));
        QCOMPARE(line.last(), QPoint(12, 9));
        QCOMPARE(pen.doc.Buffer.GetPixel(8, 3), White); // where the band passed
    }

    void straightLineInOnePixelIsADotAtTheRelease()
    {
        Pen pen(QSize(10, 10), 100, 1, 3);
        pen.mouse.MouseDown(Qt::LeftButton, QPointF(5, 5));
        pen.state.SelColor[0] = Red;
        pen.mouse.MouseUp(Qt::LeftButton, QPointF(5, 5));
        QCOMPARE(boundsOf(pixelsOf(pen.doc.Buffer, Red)), QRect(4, 4, 3, 3));
    }

    void otherPenStylesDrawNothing()
    {
        Pen pen(QSize(10, 10), 100, 2, 1);
        pen.drag({{1, 1}, {5, 5}, {8, 1}});
        QVERIFY(pixelsOf(pen.doc.Buffer, Black).isEmpty());
    }

    // The stroke lands in the selection, in its coordinates and clipped to it; the canvas
    // refresh stamps it into the image, which is untouched outside the selection.
    void drawsIntoAFloatingSelection_data()
    {
        QTest::addColumn<int>("style");
        QTest::addColumn<double>("zoom");
        QTest::newRow("freehand") << 0 << 100.0;
        QTest::newRow("straight line") << 1 << 100.0;
        QTest::newRow("freehand at 200") << 0 << 200.0;
    }

    void drawsIntoAFloatingSelection()
    {
        QFETCH(int, style);
        QFETCH(double, zoom);

        Pen pen(QSize(30, 30), zoom, style, 1);
        pen.floatSelection(10, 10, 10, 10, Yellow);
        const int k = int(zoom / 100);
        pen.drag({QPoint(5, 15) * k, QPoint(25, 15) * k});

        QCOMPARE(pixelsOf(pen.doc.BufferSelected, Black),
                 (QList<QPoint>{{0, 5}, {1, 5}, {2, 5}, {3, 5}, {4, 5}, {5, 5}, {6, 5}, {7, 5}, {8, 5}, {9, 5}}));
        QCOMPARE(pixelsOf(pen.doc.Buffer, Black),
                 (QList<QPoint>{{10, 15}, {11, 15}, {12, 15}, {13, 15}, {14, 15}, {15, 15}, {16, 15}, {17, 15}, {18, 15},
                                {19, 15}}));
        QCOMPARE(pixelsOf(pen.doc.Buffer, Yellow).size(), 90);
        QCOMPARE(pixelsOf(pen.doc.Buffer, White).size(), 900 - 100);
        QVERIFY(pen.doc.ApplyUndo());
        QCOMPARE(pixelsOf(pen.doc.BufferSelected, Yellow).size(), 100);
        QCOMPARE(pixelsOf(pen.doc.Buffer, Yellow).size(), 100);
    }

    // Coming back to the press pixel draws a segment into it, not a dot beside a gap.
    void selectionStrokeBackToItsStartHasNoGap()
    {
        Pen pen(QSize(30, 30), 100, 0, 1);
        pen.floatSelection(10, 10, 10, 10, Yellow);
        pen.drag({{12, 12}, {16, 12}, {16, 16}, {12, 12}, {12, 12}});
        for (int i = 2; i <= 6; ++i) {
            QCOMPARE(pen.doc.BufferSelected.GetPixel(i, 2), Black);
            QCOMPARE(pen.doc.BufferSelected.GetPixel(6, i), Black);
            QCOMPARE(pen.doc.BufferSelected.GetPixel(i, i), Black);
        }
        QCOMPARE(pixelsOf(pen.doc.BufferSelected, Black).size(), 12);
    }
};

QTEST_MAIN(TestPenTool)
#include "tst_pentool.moc"
