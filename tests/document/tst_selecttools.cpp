#include "CodedCanvas.h"

#include <QTest>

namespace {

class CountingView : public DocumentView {
public:
    int repaints = 0;
    void showCanvas() override { ++repaints; }
    void captionChanged() override {}
};

// A coded image in a document whose canvas repaints are counted.
struct Selecting : CodedCanvas {
    CountingView view;

    Selecting(QSize image, double zoom) : CodedCanvas(image, zoom) { doc.setView(&view); }

    // A select drag straight through the engine, from an unrounded press point to (x, y).
    void selectFrom(QPointF press, QPoint release) { engineDrag(ToolSelectArea, press, {release}); }
};

} // namespace

class TestSelectTools : public QObject {
    Q_OBJECT
private slots:
    // The marquee follows the drag; only the release lifts, leaving the image as it was.
    void dragLiftsTheMarkedRectangle_data()
    {
        QTest::addColumn<double>("zoom");
        QTest::addColumn<QPoint>("press");
        QTest::addColumn<QPoint>("release");
        QTest::addColumn<QRect>("marquee");
        QTest::addColumn<QRect>("lifted");

        // Press at 10.25, 10.25: the press side 20.5 rounds to 20; the pointer side lies on
        // the boundary of pixel 30 (canvas 60) and 20 (canvas 40).
        QTest::newRow("zoom 200") << 200.0 << QPoint(21, 21) << QPoint(61, 41) << QRect(20, 20, 40, 20) << QRect(10, 10, 20, 10);
        QTest::newRow("down and right") << 100.0 << QPoint(10, 10) << QPoint(20, 15) << QRect(10, 10, 10, 5) << QRect(10, 10, 10, 5);
        QTest::newRow("up and left") << 100.0 << QPoint(20, 15) << QPoint(10, 10) << QRect(10, 10, 10, 5) << QRect(10, 10, 10, 5);
        QTest::newRow("past right and bottom") << 100.0 << QPoint(30, 20) << QPoint(70, 50) << QRect(30, 20, 10, 10) << QRect(30, 20, 10, 10);
        QTest::newRow("past left and top") << 100.0 << QPoint(5, 8) << QPoint(-10, -4) << QRect(0, 0, 5, 8) << QRect(0, 0, 5, 8);
        QTest::newRow("zoom 300 past right") << 300.0 << QPoint(91, 31) << QPoint(200, 64) << QRect(90, 30, 30, 33) << QRect(30, 10, 10, 11);
        // The press falls inside pixel 31: the marquee starts a canvas pixel right of its edge.
        QTest::newRow("zoom 300 inside pixels") << 300.0 << QPoint(95, 40) << QPoint(140, 80) << QRect(94, 39, 26, 39) << QRect(31, 13, 9, 13);
    }

    void dragLiftsTheMarkedRectangle()
    {
        QFETCH(double, zoom);
        QFETCH(QPoint, press);
        QFETCH(QPoint, release);
        QFETCH(QRect, marquee);
        QFETCH(QRect, lifted);

        Selecting s(QSize(40, 30), zoom);
        const Surface original = s.doc.Buffer;
        s.doc.CropArea.Visible = true;
        s.state.CurrentTool = ToolSelectArea;
        s.mouse.MouseDown(Qt::LeftButton, press);
        QVERIFY(!s.doc.CropArea.Visible);
        QVERIFY(s.doc.SelectArea.Visible);
        s.mouse.MouseMove(release);
        QCOMPARE(s.doc.SelectArea.rect(), marquee);
        QCOMPARE(s.doc.BufferSelected.size(), QSize(0, 0)); // nothing lifted while held
        s.mouse.MouseUp(Qt::LeftButton, release);

        // Lifted, the marquee sits on the selection's pixels.
        const int k = int(zoom / 100);
        const QRect onPixels(lifted.topLeft() * k, lifted.size() * k);
        QVERIFY(s.doc.SelectArea.Visible);
        QCOMPARE(s.doc.SelectArea.rect(), onPixels);
        QCOMPARE(s.doc.BufferSelected.rect(), lifted);
        QVERIFY(sameImage(s.doc.BufferSelected, codedBlock(lifted)));
        QCOMPARE(s.doc.SelectedBack.rect(), lifted);
        QVERIFY(sameImage(s.doc.SelectedBack, Surface(lifted.width(), lifted.height(), CodedBackground)));
        QCOMPARE(QPoint(s.doc.SelectionLeft, s.doc.SelectionTop), onPixels.topLeft());
        QVERIFY(sameImage(s.doc.Buffer, original));
    }

    // At zoom 400 a marquee from canvas 30 to the right edge of a 9-pixel image is 7.5 and
    // 1.5 image pixels, both rounded up: the lift keeps to the one column the image has,
    // so no pixel from outside the image floats with it, and the marquee settles on it.
    void liftStopsAtTheImageEdge()
    {
        Selecting s(QSize(9, 30), 400);
        s.drag(ToolSelectArea, {{31, 7}, {60, 30}});
        QCOMPARE(s.doc.SelectArea.rect(), QRect(32, 8, 4, 24));
        QCOMPARE(s.doc.BufferSelected.rect(), QRect(8, 2, 1, 6));
        QVERIFY(sameImage(s.doc.BufferSelected, codedBlock(QRect(8, 2, 1, 6))));
        QCOMPARE(s.doc.SelectedBack.rect(), QRect(8, 2, 1, 6));
    }

    // Scrolling in the middle of a drag moves the view only: a marquee being marked does
    // not jump to the old selection's place, and a selection being moved does not jump
    // ahead by the travel so far.
    void scrollWhileDraggingKeepsTheMarquee_data()
    {
        QTest::addColumn<int>("tool");
        QTest::addColumn<QRect>("settled"); // the selection after the release

        QTest::newRow("marking") << int(ToolSelectArea) << QRect(20, 10, 10, 10);
        QTest::newRow("moving") << int(ToolCursor) << QRect(12, 12, 6, 4);
    }

    void scrollWhileDraggingKeepsTheMarquee()
    {
        QFETCH(int, tool);
        QFETCH(QRect, settled);

        Selecting s(QSize(400, 300), 200);
        s.drag(ToolSelectArea, {{4, 4}, {16, 12}});
        QCOMPARE(s.doc.BufferSelected.rect(), QRect(2, 2, 6, 4));

        s.state.CurrentTool = tool;
        s.mouse.MouseDown(Qt::LeftButton, {41, 21});
        s.mouse.MouseMove({61, 41});
        const QRect marquee = s.doc.SelectArea.rect();
        s.doc.scrollTo(30, 20);
        QCOMPARE(QPoint(s.doc.hScrollValue(), s.doc.vScrollValue()), QPoint(30, 20));
        QCOMPARE(s.doc.SelectArea.rect(), marquee);
        s.mouse.MouseMove({61, 41});
        QCOMPARE(s.doc.SelectArea.rect(), marquee);
        s.mouse.MouseUp(Qt::LeftButton, {61, 41});

        QCOMPARE(s.doc.BufferSelected.rect(), settled);
        QCOMPARE(QPoint(s.doc.SelectionLeft, s.doc.SelectionTop), marquee.topLeft());
    }

    // A release that did not move more than a pixel from the press point, or that marked
    // no area, removes the marquee and keeps the selection that floated before as it was.
    void releaseDeselectsOrLifts_data()
    {
        QTest::addColumn<double>("zoom");
        QTest::addColumn<QPointF>("press");
        QTest::addColumn<QPoint>("release");
        QTest::addColumn<QRect>("lifted"); // empty: deselected

        QTest::newRow("19.5 to 18") << 100.0 << QPointF(19.5, 10.5) << QPoint(18, 11) << QRect(18, 10, 2, 1);
        QTest::newRow("19.5 to 19") << 100.0 << QPointF(19.5, 10.5) << QPoint(19, 11) << QRect();
        QTest::newRow("19.5 to 20") << 100.0 << QPointF(19.5, 10.5) << QPoint(20, 11) << QRect();
        QTest::newRow("19.5 to 21") << 100.0 << QPointF(19.5, 10.5) << QPoint(21, 11) << QRect(20, 10, 1, 1);
        QTest::newRow("20 to 19") << 100.0 << QPointF(20, 10.5) << QPoint(19, 11) << QRect();
        QTest::newRow("20 to 20") << 100.0 << QPointF(20, 10.5) << QPoint(20, 11) << QRect();
        QTest::newRow("20 to 21") << 100.0 << QPointF(20, 10.5) << QPoint(21, 11) << QRect();
        QTest::newRow("20 to 22") << 100.0 << QPointF(20, 10.5) << QPoint(22, 11) << QRect(20, 10, 2, 1);
        QTest::newRow("straight down: no width") << 100.0 << QPointF(20, 10) << QPoint(20, 15) << QRect();
        // Press side at -4.5 canvas pixels, pointer at -20: clipped below nothing.
        QTest::newRow("left of the canvas at zoom 1000") << 1000.0 << QPointF(-0.45, 2.5) << QPoint(-2, 5) << QRect();
    }

    void releaseDeselectsOrLifts()
    {
        QFETCH(double, zoom);
        QFETCH(QPointF, press);
        QFETCH(QPoint, release);
        QFETCH(QRect, lifted);

        Selecting s(QSize(40, 30), zoom);
        s.selectFrom(QPointF(2, 2), QPoint(8, 6));
        QCOMPARE(s.doc.BufferSelected.rect(), QRect(2, 2, 6, 4));
        const Surface image = s.doc.Buffer;
        const PlacedSurface before = s.doc.BufferSelected;
        const QPoint settled(s.doc.SelectionLeft, s.doc.SelectionTop);

        s.selectFrom(press, release);

        QCOMPARE(s.doc.SelectArea.Visible, !lifted.isEmpty());
        QVERIFY(sameImage(s.doc.Buffer, image));
        if (lifted.isEmpty()) {
            QCOMPARE(s.doc.BufferSelected.rect(), before.rect());
            QVERIFY(sameImage(s.doc.BufferSelected, before));
            QVERIFY(sameImage(s.doc.SelectedBack, Surface(6, 4, CodedBackground)));
            QCOMPARE(QPoint(s.doc.SelectionLeft, s.doc.SelectionTop), settled);
        } else {
            QCOMPARE(s.doc.BufferSelected.rect(), lifted);
            QVERIFY(sameImage(s.doc.BufferSelected, codedBlock(lifted)));
        }
    }

    // The cursor moves the selection by the pointer's travel from the press, wherever the
    // press was and however the drag went; the hole of the lift shows where it was.
    void cursorDragsTheSelection_data()
    {
        QTest::addColumn<QList<QPoint>>("path");

        // Lifted at marquee (20, 20), selection (10, 10) 20 x 10, zoom 200. Press at 20.25
        // (canvas 40.5), pointer at 30 (canvas 60): 60 - (40.5 - 20) = 39.5, rounded to 40.
        QTest::newRow("inside") << QList<QPoint>{{41, 21}, {61, 21}};
        QTest::newRow("outside") << QList<QPoint>{{101, 71}, {121, 71}};
        QTest::newRow("wandering") << QList<QPoint>{{41, 21}, {47, 25}, {3, 70}, {58, 23}, {61, 21}};
    }

    void cursorDragsTheSelection()
    {
        QFETCH(QList<QPoint>, path);

        Selecting s(QSize(60, 40), 200);
        s.drag(ToolSelectArea, {{21, 21}, {61, 41}});
        QCOMPARE(s.doc.SelectionLeft, 20);
        QCOMPARE(s.doc.BufferSelected.rect(), QRect(10, 10, 20, 10));

        s.state.CurrentTool = ToolCursor;
        s.mouse.MouseDown(Qt::LeftButton, path.first());
        for (const QPoint& p : path.mid(1))
            s.mouse.MouseMove(p);
        QCOMPARE(s.doc.SelectArea.rect().topLeft(), QPoint(40, 20));
        QCOMPARE(s.doc.BufferSelected.rect(), QRect(20, 10, 20, 10));
        QCOMPARE(s.doc.SelectionLeft, 20); // settled only at the release
        s.mouse.MouseUp(Qt::LeftButton, path.last());

        QCOMPARE(QPoint(s.doc.SelectionLeft, s.doc.SelectionTop), QPoint(40, 20));
        QCOMPARE(s.doc.SelectArea.rect(), QRect(40, 20, 40, 20));
        QCOMPARE(s.doc.BufferSelected.rect(), QRect(20, 10, 20, 10));
        QCOMPARE(s.doc.SelectedBack.rect(), QRect(20, 10, 20, 10));

        Surface expected = codedImage(60, 40);
        expected.fillRect(QRect(10, 10, 20, 10), CodedBackground);
        Surface::BitBlt(expected, 20, 10, 20, 10, codedImage(60, 40), 10, 10);
        QVERIFY(sameImage(s.doc.Buffer, expected));
    }

    // Drag after drag, the selection travels by the whole image pixels the pointer crossed,
    // wherever inside its canvas pixel each press falls, and its marquee stays on its pixels.
    void repeatedDragsTravelByWholePixels_data()
    {
        QTest::addColumn<double>("zoom");
        QTest::addColumn<int>("within"); // canvas pixels past a pixel's left and top edges
        QTest::addColumn<int>("drags");

        QTest::newRow("zoom 300, presses on pixel edges") << 300.0 << 0 << 2;
        QTest::newRow("zoom 300, presses in the middle") << 300.0 << 1 << 2;
        QTest::newRow("zoom 300, presses at the far side") << 300.0 << 2 << 2;
        QTest::newRow("zoom 300, five drags") << 300.0 << 2 << 5;
        QTest::newRow("zoom 200") << 200.0 << 1 << 3;
        QTest::newRow("zoom 100") << 100.0 << 0 << 3;
        QTest::newRow("zoom 700") << 700.0 << 5 << 3;
    }

    void repeatedDragsTravelByWholePixels()
    {
        QFETCH(double, zoom);
        QFETCH(int, within);
        QFETCH(int, drags);
        const int k = int(zoom / 100);

        Selecting s(QSize(160, 60), zoom);
        s.drag(ToolSelectArea, {{20 * k + k / 2, 20 * k + k / 2}, {40 * k, 40 * k}});
        QCOMPARE(s.doc.BufferSelected.rect(), QRect(20, 20, 20, 20));

        // Each drag presses on the selection's pixel (30, 30) and goes 10 image pixels right.
        for (int i = 0; i < drags; ++i) {
            const QPoint press((30 + 10 * i) * k + within, 30 * k + within);
            s.state.CurrentTool = ToolCursor;
            s.mouse.MouseDown(Qt::LeftButton, press);
            s.mouse.MouseMove(press + QPoint(5 * k, 0));
            QCOMPARE(s.doc.BufferSelected.rect(), QRect(25 + 10 * i, 20, 20, 20));
            QCOMPARE(s.doc.SelectArea.rect(), QRect((25 + 10 * i) * k, 20 * k, 20 * k, 20 * k));
            s.mouse.MouseMove(press + QPoint(10 * k, 0));
            s.mouse.MouseUp(Qt::LeftButton, press + QPoint(10 * k, 0));
        }

        const QRect settled(20 + 10 * drags, 20, 20, 20);
        QCOMPARE(s.doc.BufferSelected.rect(), settled);
        QCOMPARE(s.doc.SelectArea.rect(), QRect(settled.topLeft() * k, settled.size() * k));
        QCOMPARE(QPoint(s.doc.SelectionLeft, s.doc.SelectionTop), settled.topLeft() * k);
        QVERIFY(sameImage(s.doc.BufferSelected, codedBlock(QRect(20, 20, 20, 20))));
        Surface expected = codedImage(160, 60);
        expected.fillRect(QRect(20, 20, 20, 20), CodedBackground);
        Surface::BitBlt(expected, settled.left(), settled.top(), 20, 20, codedImage(160, 60), 20, 20);
        QVERIFY(sameImage(s.doc.Buffer, expected));
    }

    // Each step puts back what the last one saved: a selection dragged off the edge keeps
    // all its pixels, and dragged home again leaves the image as it was before the lift.
    void cursorDragOffTheEdgeAndBack()
    {
        Selecting s(QSize(40, 30), 100);
        const Surface original = s.doc.Buffer;
        s.drag(ToolSelectArea, {{30, 10}, {40, 20}});
        const Surface lifted = s.doc.BufferSelected;

        s.drag(ToolCursor, {{32, 12}, {37, 14}});
        QCOMPARE(s.doc.BufferSelected.rect(), QRect(35, 12, 10, 10));
        QVERIFY(sameImage(s.doc.BufferSelected, lifted));
        Surface expected = codedImage(40, 30);
        expected.fillRect(QRect(30, 10, 10, 10), CodedBackground);
        Surface::BitBlt(expected, 35, 12, 5, 10, lifted, 0, 0);
        QVERIFY(sameImage(s.doc.Buffer, expected));

        s.drag(ToolCursor, {{10, 5}, {5, 3}});
        QCOMPARE(s.doc.BufferSelected.rect(), QRect(30, 10, 10, 10));
        QVERIFY(sameImage(s.doc.Buffer, original));
    }

    void cursorWithoutSelectionDoesNothing()
    {
        Selecting s(QSize(40, 30), 100);
        const Surface original = s.doc.Buffer;
        const int repaints = s.view.repaints;
        s.drag(ToolCursor, {{5, 5}, {20, 15}});
        QVERIFY(!s.doc.SelectArea.Visible);
        QCOMPARE(s.doc.SelectArea.rect(), QRect());
        QVERIFY(sameImage(s.doc.Buffer, original));
        QCOMPARE(s.view.repaints, repaints);
    }

    // A new lift while a selection floats drops the old one where it was last shown and lifts
    // from that image. Undo goes back to the press: the old selection floats again where it
    // lay; a second Undo brings the new one back, and a stroke into it undoes.
    void newLiftDropsTheOldSelection()
    {
        Selecting s(QSize(40, 30), 100);
        s.drag(ToolSelectArea, {{2, 2}, {8, 6}});
        s.drag(ToolCursor, {{3, 3}, {23, 13}}); // now at (22, 12), a hole at (2, 2)
        s.drag(ToolSelectArea, {{20, 10}, {30, 20}});

        QCOMPARE(s.doc.BufferSelected.rect(), QRect(20, 10, 10, 10));
        QCOMPARE(s.doc.BufferSelected.GetPixel(2, 2), coded(2, 2)); // the dropped selection's
        QCOMPARE(s.doc.BufferSelected.GetPixel(9, 9), coded(29, 19));
        QCOMPARE(s.doc.Buffer.GetPixel(2, 2), CodedBackground);
        QCOMPARE(s.doc.Buffer.GetPixel(22, 12), coded(2, 2));

        const Surface image = s.doc.Buffer;
        const Surface selection = s.doc.BufferSelected;
        QVERIFY(s.doc.ApplyUndo());
        QVERIFY(sameImage(s.doc.Buffer, image));
        QCOMPARE(s.doc.BufferSelected.rect(), QRect(22, 12, 6, 4));
        QVERIFY(sameImage(s.doc.BufferSelected, codedBlock(QRect(2, 2, 6, 4))));
        QCOMPARE(s.doc.SelectArea.rect(), QRect(22, 12, 6, 4));
        QVERIFY(s.doc.ApplyUndo());
        QVERIFY(sameImage(s.doc.BufferSelected, selection));
        QCOMPARE(s.doc.SelectArea.rect(), QRect(20, 10, 10, 10));

        s.state.SelectorSettings[4].Value = 1;
        s.drag(ToolPen, {{22, 12}, {22, 12}});
        QCOMPARE(s.doc.BufferSelected.GetPixel(2, 2), 0);
        QVERIFY(s.doc.ApplyUndo());
        QVERIFY(sameImage(s.doc.BufferSelected, selection));
    }
};

QTEST_MAIN(TestSelectTools)
#include "tst_selecttools.moc"
