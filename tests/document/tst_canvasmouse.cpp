/*
 * Drives CanvasMouse with scripted presses, moves, releases, EndDrag and GotFocus, and checks what
 * reaches a tool engine, the document and the status feedback. Fixture pairs a Document laid out
 * in a window with an AppState, a RecordingFeedback and an engine lambda that records every call.
 * play turns a compact script into mouse calls, and describe turns the recorded calls back into
 * text, so data rows compare as strings. The rows cover pointer-to-pixel mapping at several zooms,
 * undo snapshots, refusals under scarce pixel memory, status texts, magnifier zoom and scroll, and
 * the eyedropper readout.
 */
#include "FakePlatform.h"
#include "RecordingFeedback.h"
#include "document/AppState.h"
#include "document/CanvasMouse.h"
#include "document/Document.h"
#include "raster/PixelMemory.h"

#include <QTest>

namespace {

// One engine call as the lambda received it; held is the last argument, which describe prints as H
// when true and R when false.
struct Call {
    int x;
    int y;
    double zoom;
    bool held;
};

// A document in a 300 x 200 window (viewport 284 x 184), a recording engine that also
// blackens the pixel of each call, and a recording feedback.
struct Fixture {
    Document doc;
    AppState state;
    RecordingFeedback feedback;
    QList<Call> calls;
    // Each call is appended and blackens its pixel, so a drag visibly changes Buffer and Undo can
    // be compared with a copy taken before it. The lambda captures this, so a copied Fixture would
    // still record into the original.
    CanvasMouse mouse{doc, state, [this](Document& d, AppState&, int x, int y, double zoom, bool held) {
                          calls.append({x, y, zoom, held});
                          d.Buffer.SetPixelV(x, y, 0);
                      }};

    // setViewGeometry gets the 300 x 200 window and 16, 16; the viewport named above is 16 smaller
    // each way, 284 x 184.
    explicit Fixture(QSize image = QSize(100, 80), double zoom = 100)
    {
        doc.Buffer = Surface(image.width(), image.height());
        doc.setViewGeometry(QSize(300, 200), 16, 16);
        doc.setZoomFactor(zoom);
        doc.RealignZoom(-1, -1);
        mouse.setFeedback(&feedback);
    }

    // A press and a release at the same point, with no move between them.
    void click(Qt::MouseButton button, QPointF at)
    {
        mouse.MouseDown(button, at);
        mouse.MouseUp(button, at);
    }
};

// "L+ 1 1|M 2 1|L- 2 1": press (+) and release (-) of L, R or Mid, and moves (M).
void play(CanvasMouse& mouse, const QString& script)
{
    // Steps are split on '|' with empty parts skipped, so a trailing '|' is harmless; each step is
    // a kind, then x and y separated by single spaces.
    for (const QString& step : script.split(QLatin1Char('|'), Qt::SkipEmptyParts)) {
        const QStringList part = step.split(QLatin1Char(' '));
        const QPointF at(part[1].toDouble(), part[2].toDouble());
        const QString what = part[0];
        if (what == QLatin1String("M")) {
            mouse.MouseMove(at);
            continue;
        }
        // "M" alone was matched exactly above, so "Mid+" gets here; it starts with neither L nor R
        // and becomes the middle button.
        const Qt::MouseButton button = what.startsWith(QLatin1Char('L')) ? Qt::LeftButton
            : what.startsWith(QLatin1Char('R'))                          ? Qt::RightButton
                                                                         : Qt::MiddleButton;
        // Any kind not ending in '+' is a release, e.g. "L-" or "Mid-".
        if (what.endsWith(QLatin1Char('+')))
            mouse.MouseDown(button, at);
        else
            mouse.MouseUp(button, at);
    }
}

// "1 1 H|2 1 R": the calls' points and held (H) or released (R).
QString describe(const QList<Call>& calls)
{
    // No calls give an empty string, which is what rows without engine calls expect.
    QStringList out;
    for (const Call& c : calls)
        out << QStringLiteral("%1 %2 %3").arg(c.x).arg(c.y).arg(c.held ? 'H' : 'R');
    return out.join(QLatin1Char('|'));
}

} // namespace

class TestCanvasMouse : public QObject {
    Q_OBJECT
private slots:
    // The rows follow pixel = floor(canvas / s) and exact = (floor(canvas) + 0.5) / s - 0.5 with s
    // = zoom / 100; e.g. zoom 300, canvas 2 gives pixel 0 and exact 1/3, and canvas 4 gives pixel
    // 1 and exact 1.0.
    void pressMapsToThePixelUnderThePointer_data()
    {
        QTest::addColumn<double>("zoom");
        QTest::addColumn<double>("canvas");
        QTest::addColumn<int>("pixel");
        QTest::addColumn<double>("exact");

        QTest::newRow("100: 0") << 100.0 << 0.0 << 0 << 0.0;
        QTest::newRow("100: 10") << 100.0 << 10.0 << 10 << 10.0;
        QTest::newRow("100: 11") << 100.0 << 11.0 << 11 << 11.0;
        QTest::newRow("100: 13") << 100.0 << 13.0 << 13 << 13.0;
        // The fraction is dropped before mapping: 11.7 gives exact 11.0, not 11.7.
        QTest::newRow("100: 11.7 is in 11") << 100.0 << 11.7 << 11 << 11.0;
        QTest::newRow("100: -1") << 100.0 << -1.0 << -1 << -1.0;
        QTest::newRow("200: 2") << 200.0 << 2.0 << 1 << 0.75;
        QTest::newRow("200: 3") << 200.0 << 3.0 << 1 << 1.25;
        QTest::newRow("200: 4") << 200.0 << 4.0 << 2 << 1.75;
        QTest::newRow("200: 5") << 200.0 << 5.0 << 2 << 2.25;
        QTest::newRow("200: -1") << 200.0 << -1.0 << -1 << -0.75;
        QTest::newRow("300: 2") << 300.0 << 2.0 << 0 << 2.5 / 3 - 0.5;
        QTest::newRow("300: 3") << 300.0 << 3.0 << 1 << 3.5 / 3 - 0.5;
        QTest::newRow("300: 4") << 300.0 << 4.0 << 1 << 1.0;
        QTest::newRow("300: 5") << 300.0 << 5.0 << 1 << 5.5 / 3 - 0.5;
        QTest::newRow("300: 6") << 300.0 << 6.0 << 2 << 6.5 / 3 - 0.5;
        QTest::newRow("300: -3") << 300.0 << -3.0 << -1 << -2.5 / 3 - 0.5;
        QTest::newRow("300: -4") << 300.0 << -4.0 << -2 << -3.5 / 3 - 0.5;
        // Pixel 999 lies outside the 100 x 80 image; the mapping is not clamped to it.
        QTest::newRow("1000: 9999") << 1000.0 << 9999.0 << 999 << 999.45;
    }

    void pressMapsToThePixelUnderThePointer()
    {
        QFETCH(double, zoom);
        QFETCH(double, canvas);
        QFETCH(int, pixel);
        QFETCH(double, exact);

        Fixture f(QSize(100, 80), zoom);
        // With BufferSelected at Left 3, Top -2, its current point is the buffer's shifted by
        // those offsets: x is exact - 3, and y is (exact + 2) + 2 = exact + 4.
        f.doc.BufferSelected.Left = 3;
        f.doc.BufferSelected.Top = -2;
        // y is always two image pixels below x at every zoom; e.g. zoom 300, canvas 2 puts y at 8,
        // which maps to pixel 2 and exact 2.5/3 + 1.5.
        f.mouse.MouseDown(Qt::LeftButton, QPointF(canvas, canvas + 2 * zoom / 100));

        QCOMPARE(f.calls.size(), 1);
        QCOMPARE(f.calls[0].x, pixel);
        QCOMPARE(f.calls[0].y, pixel + 2);
        QCOMPARE(f.calls[0].zoom, zoom);
        QCOMPARE(f.doc.StartX, pixel);
        QCOMPARE(f.doc.StartY, pixel + 2);
        // CurrentX and CurrentY are floats, so exact is narrowed before QCOMPARE's fuzzy float
        // comparison.
        QCOMPARE(f.doc.Buffer.CurrentX, float(exact));
        QCOMPARE(f.doc.Buffer.CurrentY, float(exact + 2));
        QCOMPARE(f.doc.BufferSelected.CurrentX, float(exact - 3));
        QCOMPARE(f.doc.BufferSelected.CurrentY, float(exact + 4));
    }

    void eventsReachTheEngine_data()
    {
        QTest::addColumn<double>("zoom");
        QTest::addColumn<QString>("script");
        QTest::addColumn<QString>("calls");
        QTest::addColumn<bool>("dirty");
        QTest::addColumn<bool>("snapshot");

        // The press and every move call the engine held; the release calls it once more, not held,
        // at the release point.
        QTest::newRow("left drag") << 100.0 << "L+ 1 1|M 2 1|M 3 1|L- 3 1" << "1 1 H|2 1 H|3 1 H|3 1 R" << true << true;
        QTest::newRow("moves alone") << 100.0 << "M 1 1|M 2 2" << "" << false << false;
        // Right and middle clicks reach no engine, yet they mark the document changed and take no
        // snapshot.
        QTest::newRow("right click") << 100.0 << "R+ 2 2|R- 2 2" << "" << true << false;
        QTest::newRow("middle click") << 100.0 << "Mid+ 2 2|Mid- 2 2" << "" << true << false;
        // The right press ends the left drag: the move to 3 1, the right release and the move to 4
        // 1 give no calls, and the left release still gives its release call.
        QTest::newRow("right press ends a drag")
            << 100.0 << "L+ 1 1|M 2 1|R+ 2 1|M 3 1|R- 3 1|M 4 1|L- 4 1" << "1 1 H|2 1 H|4 1 R" << true << true;
        // Points off the canvas are passed on unclamped.
        QTest::newRow("drag leaves the canvas") << 100.0 << "L+ 1 1|M -5 200|L- -5 200" << "1 1 H|-5 200 H|-5 200 R"
                                                << true << true;
        // At zoom 200 each canvas coordinate is halved and rounded down: 5 5 gives 2 2, 6 6 gives
        // 3 3, and the release at 7 3 gives 3 1.
        QTest::newRow("zoom 200") << 200.0 << "L+ 5 5|M 6 6|L- 7 3" << "2 2 H|3 3 H|3 1 R" << true << true;
    }

    void eventsReachTheEngine()
    {
        QFETCH(double, zoom);
        QFETCH(QString, script);
        QFETCH(QString, calls);
        QFETCH(bool, dirty);
        QFETCH(bool, snapshot);

        Fixture f(QSize(100, 80), zoom);
        const Surface before = f.doc.Buffer;
        play(f.mouse, script);
        QCOMPARE(describe(f.calls), calls);
        QCOMPARE(f.doc.Dirty, dirty);
        // Every row ends with the button up, including the row where the right press interrupted
        // the drag.
        QVERIFY(!f.doc.MouseIsDown);
        QCOMPARE(f.doc.hasUndoSnapshot(), snapshot);
        if (snapshot) // taken at the press, before anything was drawn
            QCOMPARE(f.doc.Undo(), before.image());
    }

    // Undo gives the picture after the first drag, so the second left press took a snapshot of its
    // own, and the right click after it added none.
    void eachLeftPressTakesOneSnapshot()
    {
        Fixture f;
        play(f.mouse, QStringLiteral("L+ 1 1|M 2 1|L- 2 1"));
        const Surface afterFirst = f.doc.Buffer;
        play(f.mouse, QStringLiteral("L+ 5 5|M 6 5|L- 7 5|R+ 8 8|R- 8 8"));
        QCOMPARE(f.doc.Undo(), afterFirst.image());
    }

    // A press of a tool that writes pixels, on a picture whose pixels are shared (pasted
    // from the clipboard as a new picture, or a floating selection just copied) with no memory
    // to make them the document's own, is refused with a message: no tool call, no undo
    // snapshot, nothing changed, and the drag and release that follow do nothing. Tools that
    // do not write the shared pixels go ahead without the memory.
    void pressWithoutMemoryForThePixels_data()
    {
        // tool is the current tool, selection adds a floating selection, and refused says whether
        // the press must be turned down.
        QTest::addColumn<int>("tool");
        QTest::addColumn<bool>("selection");
        QTest::addColumn<bool>("refused");
        QTest::newRow("pen") << int(ToolPen) << false << true;
        QTest::newRow("flood fill") << int(ToolFloodfill) << false << true;
        QTest::newRow("blur on a floating selection") << int(ToolBlur) << true << true;
        QTest::newRow("cursor dragging a floating selection") << int(ToolCursor) << true << false;
        QTest::newRow("cursor without a selection") << int(ToolCursor) << false << false;
        QTest::newRow("eyedropper") << int(ToolEyedropper) << false << false;
        QTest::newRow("magnifier") << int(ToolMagnifying) << false << false;
        QTest::newRow("select") << int(ToolSelectArea) << false << false;
    }

    void pressWithoutMemoryForThePixels()
    {
        QFETCH(int, tool);
        QFETCH(bool, selection);
        QFETCH(bool, refused);
        Fixture f;
        FakePrompts prompts;
        f.feedback.asked = &prompts;
        f.state.CurrentTool = tool;
        if (selection) {
            // Floats two 10 x 10 surfaces at 2, 2; RenderView follows so the view reflects the
            // selection before the press.
            f.doc.floatSelection(QPoint(2, 2), Surface(10, 10, 0x00FF00), Surface(10, 10, 0x0000FF));
            f.doc.RenderView();
        }
        const Surface held = f.doc.EditTarget(); // the clipboard's picture
        const QImage before = f.doc.Buffer.image().copy();

        {
            // The scarce-memory guard lasts only for this block, so the retry below has its memory
            // again.
            const ScarcePixelMemory scarce(399);
            play(f.mouse, QStringLiteral("L+ 3 3|M 5 3|L- 6 3"));
        }

        // A refused press makes no engine call and takes no snapshot; a press that goes ahead does
        // both.
        QCOMPARE(f.calls.isEmpty(), refused);
        QCOMPARE(f.doc.hasUndoSnapshot(), !refused);
        QVERIFY(!f.doc.MouseIsDown);
        // Tools that go ahead may still show prompts, but none may be an error.
        if (!refused) {
            for (const FakePrompts::Call& call : prompts.calls)
                QVERIFY(call.kind != FakePrompts::Kind::Error);
            return;
        }
        QCOMPARE(prompts.calls.size(), 1);
        QCOMPARE(prompts.calls[0].kind, FakePrompts::Kind::Error);
        QCOMPARE(prompts.calls[0].title, QStringLiteral("Tarnwick"));
        QCOMPARE(prompts.calls[0].text, QStringLiteral("There is not enough memory to change the picture."));
        QCOMPARE(f.doc.Buffer.image(), before);
        QVERIFY(!f.doc.EditTarget().image().isDetached()); // still the clipboard's too
        QVERIFY(!f.doc.Dirty);

        // With the memory, the next press goes ahead.
        play(f.mouse, QStringLiteral("L+ 3 3|L- 3 3"));
        // The retry's press and release give two engine calls, and no second message appears.
        QCOMPARE(f.calls.size(), 2);
        QCOMPARE(prompts.calls.size(), 1);
    }

    // A tool that refuses its change halfway through a drag (a fill without the memory for
    // its work) is not called again in that drag; the document is marked changed, as the
    // calls before may have changed pixels, whether the button comes up on the canvas or the
    // drag is lost. The next press calls the tool again.
    void dragRefusedByItsTool_data()
    {
        QTest::addColumn<bool>("released");
        QTest::newRow("released") << true;
        QTest::newRow("drag lost") << false;
    }

    void dragRefusedByItsTool()
    {
        QFETCH(bool, released);
        // Built without Fixture so the engine can set DragRefused on its second call.
        Document doc;
        doc.Buffer = Surface(100, 80);
        doc.setViewGeometry(QSize(300, 200), 16, 16);
        AppState state;
        state.CurrentTool = ToolFloodfill;
        int calls = 0;
        CanvasMouse mouse(doc, state, [&](Document& d, AppState&, int, int, double, bool) {
            // Call 1 is the press, and call 2, the first move, refuses; the later moves and the
            // release or EndDrag add none, so the count stays 2 until the next press brings it to
            // 4.
            if (++calls == 2)
                d.DragRefused = true;
        });
        play(mouse, QStringLiteral("L+ 3 3|M 5 3|M 7 3|M 9 3"));
        // EndDrag stands for a drag lost off the canvas, the other way a drag can end.
        released ? mouse.MouseUp(Qt::LeftButton, QPointF(9, 3)) : mouse.EndDrag();
        QCOMPARE(calls, 2);
        QVERIFY(doc.Dirty);
        QVERIFY(!doc.MouseIsDown);
        QVERIFY(!doc.DragRefused);

        play(mouse, QStringLiteral("L+ 3 3|L- 3 3"));
        QCOMPARE(calls, 4);
    }

    // A stroke whose undo snapshot has no memory to keep what it overwrites is drawn, and its
    // end says once that it cannot be undone, whether the button comes up on the canvas or
    // the drag is lost; Undo then leaves it.
    void strokeWithoutMemoryForUndo_data()
    {
        QTest::addColumn<bool>("released");
        QTest::newRow("released") << true;
        QTest::newRow("drag lost") << false;
    }

    void strokeWithoutMemoryForUndo()
    {
        QFETCH(bool, released);
        Fixture f;
        FakePrompts prompts;
        f.feedback.asked = &prompts;
        f.state.CurrentTool = ToolPen;
        {
            const ScarcePixelMemory scarce(399);
            play(f.mouse, QStringLiteral("L+ 3 3|M 5 3|M 7 3"));
            released ? f.mouse.MouseUp(Qt::LeftButton, QPointF(8, 3)) : f.mouse.EndDrag();
        }
        // Four calls: the press, the two moves and the release; the move to 5 3 blackened that
        // pixel.
        QCOMPARE(f.calls.size(), 4);
        QCOMPARE(f.doc.Buffer.GetPixel(5, 3), 0);
        QCOMPARE(prompts.calls.size(), 1);
        QCOMPARE(prompts.calls[0].kind, FakePrompts::Kind::OkWarning);
        QCOMPARE(prompts.calls[0].title, QStringLiteral("Tarnwick"));
        QCOMPARE(prompts.calls[0].text, QStringLiteral("There was not enough memory to keep the picture as it was: "
                                                       "this change cannot be undone."));
        // ApplyUndo has nothing to restore, so it returns false and the stroke stays.
        QVERIFY(!f.doc.ApplyUndo());
        QCOMPARE(f.doc.Buffer.GetPixel(5, 3), 0);

        // The next stroke has its memory again: nothing more is said, and it can be undone.
        play(f.mouse, QStringLiteral("L+ 20 20|L- 20 20"));
        QCOMPARE(prompts.calls.size(), 1);
        QVERIFY(f.doc.ApplyUndo());
    }

    void statusTexts_data()
    {
        QTest::addColumn<double>("zoom");
        QTest::addColumn<QString>("script");
        QTest::addColumn<QString>("coords");
        QTest::addColumn<QString>("area");

        // coords name the image pixel under the pointer: at zoom 300, 10 20 floors to 3, 6.
        QTest::newRow("100 hover") << 100.0 << "M 11 7" << "11, 7" << "";
        QTest::newRow("300 hover") << 300.0 << "M 10 20" << "3, 6" << "";
        // The press at 4 4 is pixel 2 2 and the move is 10 4, so the area is 10 - 2 by 4 - 2, that
        // is 8 x 2.
        QTest::newRow("200 drag") << 200.0 << "L+ 4 4|M 21 9" << "10, 4" << "8 x 2";
        // Off the canvas the coordinates stay unclamped, and the area is the distance from 5 5: 12
        // x 135.
        QTest::newRow("100 drag out of the canvas") << 100.0 << "L+ 5 5|M -7 140" << "-7, 140" << "12 x 135";
        // The area keeps the last drag's 4 x 1 after the release, while hovering still updates the
        // coordinates.
        QTest::newRow("area stays after the release") << 100.0 << "L+ 5 5|M 9 6|L- 9 6|M 20 20" << "20, 20" << "4 x 1";
    }

    void statusTexts()
    {
        QFETCH(double, zoom);
        QFETCH(QString, script);
        QFETCH(QString, coords);
        QFETCH(QString, area);

        Fixture f(QSize(100, 80), zoom);
        play(f.mouse, script);
        QCOMPARE(f.feedback.coords, coords);
        QCOMPARE(f.feedback.area, area);
    }

    // The zoom text puts a space before the percent sign; the caption checked in the magnifier
    // test has none.
    void focusShowsTheZoom()
    {
        Fixture f(QSize(100, 80), 300);
        f.mouse.GotFocus();
        QCOMPARE(f.feedback.zoomText, QStringLiteral("300 %"));
    }

    void magnifier_data()
    {
        QTest::addColumn<double>("startZoom");
        QTest::addColumn<QPoint>("startScroll");
        QTest::addColumn<int>("button");
        QTest::addColumn<QPointF>("at");
        QTest::addColumn<double>("zoom");
        QTest::addColumn<QPoint>("scroll");

        // 100 x 80 image, viewport 284 x 184: at 300 the bars reach 18 and 58, at 400 118 and 138.
        const int left = Qt::LeftButton;
        QTest::newRow("in at the left edge") << 300.0 << QPoint(18, 58) << left << QPointF(0, 0) << 400.0 << QPoint(0, 0);
        // 118 is the horizontal maximum at 400 given above, so a release past the right edge
        // scrolls fully right.
        QTest::newRow("in, released past the right edge")
            << 300.0 << QPoint(0, 0) << left << QPointF(500, 120) << 400.0 << QPoint(118, 69);
        QTest::newRow("in, released left of the canvas")
            << 300.0 << QPoint(18, 58) << left << QPointF(-40, -5) << 400.0 << QPoint(0, 0);
        QTest::newRow("right zooms out") << 400.0 << QPoint(0, 0) << int(Qt::RightButton) << QPointF(150, 120) << 300.0
                                         << QPoint(7, 22);
        // Right and middle both zoom out by one step of 100; at 100 and at 1000 the zoom and
        // scroll stay as they were.
        QTest::newRow("middle zooms out") << 200.0 << QPoint(0, 0) << int(Qt::MiddleButton) << QPointF(10, 10) << 100.0
                                          << QPoint(0, 0);
        QTest::newRow("right at 100 stays") << 100.0 << QPoint(0, 0) << int(Qt::RightButton) << QPointF(10, 10) << 100.0
                                            << QPoint(0, 0);
        QTest::newRow("left at 1000 stays") << 1000.0 << QPoint(500, 300) << left << QPointF(0, 0) << 1000.0
                                            << QPoint(500, 300);
    }

    void magnifier()
    {
        QFETCH(double, startZoom);
        QFETCH(QPoint, startScroll);
        QFETCH(int, button);
        QFETCH(QPointF, at);
        QFETCH(double, zoom);
        QFETCH(QPoint, scroll);

        Fixture f(QSize(100, 80), startZoom);
        // The caption is the name, " - " and the zoom with a percent sign, e.g. "Untitled - 400%".
        f.doc.setName(QStringLiteral("Untitled"));
        f.doc.scrollTo(startScroll.x(), startScroll.y());
        // Checks that scrollTo accepted the starting scroll, so the expected scroll is measured
        // from a known start.
        QCOMPARE(QPoint(f.doc.hScrollValue(), f.doc.vScrollValue()), startScroll);
        f.state.CurrentTool = ToolMagnifying;

        f.click(Qt::MouseButton(button), at);
        QCOMPARE(f.doc.GetZoomFactor(), zoom);
        QCOMPARE(QPoint(f.doc.hScrollValue(), f.doc.vScrollValue()), scroll);
        QCOMPARE(f.doc.Caption(), QStringLiteral("Untitled - %1%").arg(zoom));
        QCOMPARE(f.feedback.zoomText, QStringLiteral("%1 %").arg(zoom));
        // A magnifier click marks the document changed even when the zoom stays the same.
        QVERIFY(f.doc.Dirty);
    }

    // From 100, each left click adds 100 up to 1000, and the tenth click leaves it there.
    void tenClicksReach1000AndStop()
    {
        Fixture f;
        f.state.CurrentTool = ToolMagnifying;
        QList<double> zooms;
        for (int i = 0; i < 10; ++i) {
            f.click(Qt::LeftButton, QPointF(0, 0));
            zooms << f.doc.GetZoomFactor();
        }
        QCOMPARE(zooms, (QList<double>{200, 300, 400, 500, 600, 700, 800, 900, 1000, 1000}));
        // At 1000 the outer canvas is the image times 10 plus 2: 100 * 10 + 2 by 80 * 10 + 2.
        QCOMPARE(f.doc.canvasOuterSize(), QSize(1002, 802));
        QCOMPARE(f.feedback.zoomText, QStringLiteral("1000 %"));
    }

    void eyedropperReadOut_data()
    {
        QTest::addColumn<int>("tool");
        QTest::addColumn<QString>("script");
        QTest::addColumn<int>("picks");

        // 20 x 10 image at zoom 200: canvas 39, 19 is the last pixel.
        QTest::newRow("last pixel") << int(ToolEyedropper) << "M 39 19" << 1;
        // Moving off the image after a pick adds no readout, so the last pick still shows the last
        // pixel's colour.
        QTest::newRow("then past the right edge") << int(ToolEyedropper) << "M 39 19|M 40 19" << 1;
        QTest::newRow("then past the bottom") << int(ToolEyedropper) << "M 39 19|M 39 20" << 1;
        QTest::newRow("then far outside") << int(ToolEyedropper) << "M 39 19|M -1 -1|M 900 5" << 1;
        QTest::newRow("another tool") << int(ToolPen) << "M 39 19" << 0;
    }

    void eyedropperReadOut()
    {
        QFETCH(int, tool);
        QFETCH(QString, script);
        QFETCH(int, picks);

        // A 20 x 10 image at zoom 200 spans canvas 0 to 39 by 0 to 19, so 39 19 floors to pixel
        // 19, 9, the one set below.
        Fixture f(QSize(20, 10), 200);
        f.state.CurrentTool = tool;
        f.doc.Buffer.SetPixelV(19, 9, RGB(255, 128, 0));
        play(f.mouse, script);
        QCOMPARE(f.feedback.picks.size(), picks);
        if (picks) {
            QCOMPARE(f.feedback.picks.last().color, RGB(255, 128, 0));
            // The readout gives each channel as a decimal string, in the order the RGB arguments
            // were given.
            QCOMPARE(f.feedback.picks.last().channels, (QStringList{"255", "128", "0"}));
        }
    }
};

// QTEST_MAIN supplies main, and the moc include is needed because the Q_OBJECT test class is
// declared in this .cpp file.
QTEST_MAIN(TestCanvasMouse)
#include "tst_canvasmouse.moc"
