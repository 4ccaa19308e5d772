#include "CodedImage.h"
#include "document/CanvasPainter.h"
#include "document/Document.h"
#include "raster/PixelMemory.h"

#include <QTest>

#include <cmath>
#include <limits>

namespace {

// A floating selection of w x h in one colour at (left, top), with its marquee shown.
void floatSelection(Document& doc, int left, int top, int w, int h, ColorValue colour)
{
    doc.BufferSelected = PlacedSurface(w, h, colour);
    doc.BufferSelected.Left = left;
    doc.BufferSelected.Top = top;
    doc.SelectArea.Visible = true;
    doc.RealignZoom(-1, -1); // places the marquee
}

} // namespace

class TestDocument : public QObject {
    Q_OBJECT
private slots:
    void captionShowsNameAndWholeZoom()
    {
        Document doc;
        doc.setName(QStringLiteral("Untitled"));
        QCOMPARE(doc.Caption(), QStringLiteral("Untitled - 100%"));
        doc.setZoomFactor(300);
        QCOMPARE(doc.Caption(), QStringLiteral("Untitled - 300%"));
        doc.setName(QStringLiteral("/tmp/a&b[*].bmp"));
        QCOMPARE(doc.Caption(), QStringLiteral("/tmp/a&b[*].bmp - 300%"));
    }

    void renderViewStampsOnlyAShownSelection()
    {
        Document doc;
        doc.Buffer = codedImage(40, 30);
        floatSelection(doc, 10, 6, 5, 4, 0x00FF00);
        doc.RenderView();
        for (int y = 0; y < 30; ++y)
            for (int x = 0; x < 40; ++x) {
                const bool inside = x >= 10 && x < 15 && y >= 6 && y < 10;
                QCOMPARE(doc.Buffer.GetPixel(x, y), inside ? 0x00FF00 : coded(x, y));
            }

        // Hidden: the refresh leaves the image alone.
        const Surface before = doc.Buffer;
        doc.SelectArea.Visible = false;
        doc.BufferSelected.Cls();
        doc.BufferSelected.Left = 0;
        doc.RenderView();
        QVERIFY(sameImage(doc.Buffer, before));
    }

    // What the canvas shows: canvas pixel c shows image pixel floor(c / k).
    void viewReplicatesExactly_data()
    {
        QTest::addColumn<double>("zoom");
        QTest::addColumn<QRect>("area");
        QTest::newRow("zoom 100, whole image") << 100.0 << QRect(0, 0, 40, 30);
        QTest::newRow("zoom 400, scrolled to 150") << 400.0 << QRect(150, 37, 10, 60);
        QTest::newRow("zoom 400, past the image") << 400.0 << QRect(150, 110, 20, 20);
        QTest::newRow("zoom 1000, odd start") << 1000.0 << QRect(13, 7, 33, 29);
    }

    void viewReplicatesExactly()
    {
        QFETCH(double, zoom);
        QFETCH(QRect, area);
        Document doc;
        doc.Buffer = codedImage(40, 30);
        doc.setZoomFactor(zoom);
        const int k = static_cast<int>(zoom / 100);

        const QImage shown = paintCanvasRegion(doc, area);
        QCOMPARE(shown.size(), area.size());
        for (int y = 0; y < area.height(); ++y)
            for (int x = 0; x < area.width(); ++x) {
                const int cx = area.x() + x;
                const int cy = area.y() + y;
                const bool onImage = cx < 40 * k && cy < 30 * k;
                const ColorValue expected = onImage ? coded(cx / k, cy / k) : resolveSystemColor(SystemColor::Window);
                QCOMPARE(fromQRgb(shown.pixel(x, y)), expected);
            }
    }

    void viewShowsStampedSelectionInsideAnInvertingMarquee()
    {
        Document doc;
        doc.Buffer = Surface(40, 30, 0x000000);
        doc.setZoomFactor(400);
        floatSelection(doc, 10, 6, 5, 4, 0x00FF00);
        doc.RenderView();
        QCOMPARE(doc.SelectArea.rect(), QRect(40, 24, 20, 16));

        const QImage shown = paintCanvasRegion(doc, QRect(0, 0, 160, 120));
        int inverted = 0;
        for (int y = 24; y < 40; ++y)
            for (int x = 40; x < 60; ++x) {
                const ColorValue c = fromQRgb(shown.pixel(x, y));
                const bool outline = x == 40 || x == 59 || y == 24 || y == 39;
                if (!outline)
                    QCOMPARE(c, 0x00FF00);
                else if (c != 0x00FF00) {
                    QCOMPARE(c, 0xFF00FF); // green inverted
                    ++inverted;
                }
            }
        QVERIFY(inverted > 20 && inverted < 60); // dotted: about every other outline pixel
        QCOMPARE(fromQRgb(shown.pixel(39, 23)), 0x000000);
        QCOMPARE(fromQRgb(shown.pixel(60, 40)), 0x000000);
    }

    void realignZoomScrollsToFractions_data()
    {
        QTest::addColumn<double>("fraction");
        QTest::addColumn<int>("expectedH");
        // 100 x 50 at zoom 400 in a 200 x 100 viewport: the horizontal range is 0..202.
        QTest::newRow("start") << 0.0 << 0;
        QTest::newRow("half, 101") << 0.5 << 101;
        QTest::newRow("end") << 1.0 << 202;
        QTest::newRow("over 1 counts as 1") << 1.5 << 202;
        QTest::newRow("negative keeps") << -1.0 << 57;
        QTest::newRow("NaN keeps") << std::numeric_limits<double>::quiet_NaN() << 57;
    }

    void realignZoomScrollsToFractions()
    {
        QFETCH(double, fraction);
        QFETCH(int, expectedH);
        Document doc;
        doc.Buffer = Surface(100, 50);
        doc.setZoomFactor(400);
        doc.setViewGeometry(QSize(217, 117), 17, 17);
        doc.scrollTo(57, 30);
        QCOMPARE(doc.layout().h.maximum, 202);

        doc.RealignZoom(fraction, -1);
        QCOMPARE(doc.hScrollValue(), expectedH);
        QCOMPARE(doc.layout().canvasPos.x(), -expectedH);
        QCOMPARE(doc.vScrollValue(), 30);
    }

    void realignZoomPlacesMarquees()
    {
        Document doc;
        doc.Buffer = Surface(100, 50);
        doc.BufferSelected = PlacedSurface(5, 6);
        doc.BufferSelected.Left = 3;
        doc.BufferSelected.Top = 4;
        doc.SelectArea.Visible = true;
        doc.CropArea = OverlayRect{true, 1, 2, 3, 4};
        doc.setZoomFactor(300);
        doc.RealignZoom(-1, -1);
        QCOMPARE(doc.SelectArea.rect(), QRect(9, 12, 15, 18));
        QCOMPARE(doc.CropArea.rect(), QRect(1, 2, 3, 4)); // the one being marked stays
        QCOMPARE(QPoint(doc.SelectionLeft, doc.SelectionTop), QPoint(9, 12));
        QCOMPARE(doc.layout().canvasOuter, QSize(302, 152));
    }

    void undoBeforeAnySnapshotDoesNothing()
    {
        Document doc;
        doc.Buffer = codedImage(20, 10);
        const Surface before = doc.Buffer;
        QVERIFY(!doc.ApplyUndo());
        QVERIFY(sameImage(doc.Buffer, before));
        QVERIFY(!doc.Dirty);
    }

    // A change whose undo snapshot had no memory to keep what it overwrote cannot be undone:
    // the document tells it once, and Undo leaves the picture as it is until the next snapshot.
    void undoLostForWantOfMemory()
    {
        Document doc;
        doc.Buffer = codedImage(20, 10);
        doc.TakeUndoSnapshot();
        QVERIFY(!doc.undoLost());
        {
            const ScarcePixelMemory scarce(100);
            doc.Buffer.invert();
        }
        const Surface inverted = doc.Buffer;
        QVERIFY(doc.undoLost());
        QVERIFY(doc.takeUndoLoss());
        QVERIFY(!doc.takeUndoLoss());
        QVERIFY(!doc.ApplyUndo());
        QVERIFY(sameImage(doc.Buffer, inverted));
        QVERIFY(!doc.Dirty);

        doc.TakeUndoSnapshot();
        QVERIFY(!doc.undoLost());
        doc.Buffer.invert();
        QVERIFY(doc.ApplyUndo());
        QVERIFY(sameImage(doc.Buffer, inverted));
    }

    // Undo writes pixels that may have come to be shared since the change (copied to the
    // clipboard): without the memory to make them the document's own again it changes
    // nothing, and with it, it undoes.
    void undoOfPixelsSharedSinceTheChange_data()
    {
        QTest::addColumn<bool>("selection");
        QTest::newRow("the image") << false;
        QTest::newRow("a floating selection") << true;
    }

    void undoOfPixelsSharedSinceTheChange()
    {
        QFETCH(bool, selection);
        Document doc;
        doc.Buffer = codedImage(40, 30);
        if (selection)
            floatSelection(doc, 10, 6, 5, 4, 0x00FF00);
        doc.RenderView();
        Surface& target = doc.EditTarget();
        doc.TakeUndoSnapshot();
        target.SetPixelV(1, 1, 0x123456);
        doc.RenderView();
        const Surface copied = target; // on the clipboard
        const QImage changed = doc.Buffer.image().copy();
        {
            const ScarcePixelMemory scarce(19);
            QVERIFY(!doc.ApplyUndo());
        }
        QCOMPARE(doc.Buffer.image(), changed);
        QCOMPARE(target.GetPixel(1, 1), 0x123456);
        QVERIFY(!doc.Dirty);

        QVERIFY(doc.ApplyUndo());
        QVERIFY(target.GetPixel(1, 1) != 0x123456);
        QCOMPARE(copied.GetPixel(1, 1), 0x123456);
        QVERIFY(doc.Dirty);
    }

    void undoThenUndoAgainRedoes()
    {
        Document doc;
        doc.Buffer = codedImage(20, 10);
        const Surface original = doc.Buffer;
        doc.TakeUndoSnapshot();
        doc.Buffer.SetPixelV(3, 3, 0x123456);
        const Surface changed = doc.Buffer;

        QVERIFY(doc.ApplyUndo());
        QVERIFY(sameImage(doc.Buffer, original));
        QVERIFY(doc.Dirty);
        QVERIFY(doc.ApplyUndo());
        QVERIFY(sameImage(doc.Buffer, changed));
    }

    void strokeFlipUndo()
    {
        Document doc;
        doc.Buffer = codedImage(20, 10);
        const Surface beforeStroke = doc.Buffer;
        doc.TakeUndoSnapshot(); // the press
        doc.Buffer.Line(1, 1, 8, 1, 0xFFFFFF);
        doc.Buffer.flipHorizontal(); // takes no snapshot
        const Surface flippedStroke = doc.Buffer;

        QVERIFY(doc.ApplyUndo());
        QVERIFY(sameImage(doc.Buffer, beforeStroke));
        QVERIFY(doc.ApplyUndo());
        QVERIFY(sameImage(doc.Buffer, flippedStroke));
    }

    void undoAfterASizeChangeBringsTheWholeImageBack()
    {
        Document doc;
        doc.Buffer = codedImage(40, 30);
        const Surface whole = doc.Buffer;
        doc.TakeUndoSnapshot();
        Surface cropped(10, 8);
        Surface::BitBlt(cropped, 0, 0, 10, 8, doc.Buffer, 5, 5);
        doc.Buffer = cropped;
        doc.RenderView();
        QCOMPARE(doc.layout().canvasOuter, QSize(12, 10));

        QVERIFY(doc.ApplyUndo());
        QVERIFY(sameImage(doc.Buffer, whole));
        QCOMPARE(doc.layout().canvasOuter, QSize(42, 32));
        QVERIFY(doc.ApplyUndo());
        QVERIFY(sameImage(doc.Buffer, cropped));
    }

    // The snapshot holds the floating selection with the image: Undo brings back its
    // pixels, its place and its marquee at the zoom of the moment, and floats it again
    // after it was dropped.
    void undoOfAFloatingSelection()
    {
        Document doc;
        doc.Buffer = codedImage(40, 30);
        floatSelection(doc, 10, 6, 5, 4, 0x00FF00);
        doc.RenderView();
        doc.TakeUndoSnapshot(); // as a press while it floats
        doc.BufferSelected.invert();
        doc.RenderView();
        QCOMPARE(doc.Buffer.GetPixel(10, 6), 0xFF00FF);

        QVERIFY(doc.ApplyUndo());
        QCOMPARE(doc.BufferSelected.GetPixel(0, 0), 0x00FF00);
        QCOMPARE(doc.Buffer.GetPixel(10, 6), 0x00FF00); // stamped again
        QCOMPARE(doc.Buffer.GetPixel(9, 6), coded(9, 6));

        // Dropped where it lay (no snapshot), moved in the snapshot: Undo floats it again
        // where the snapshot has it, its marquee placed for the zoom of now.
        doc.SelectArea.Visible = false;
        doc.BufferSelected.Left = 20;
        doc.setZoomFactor(300);
        QVERIFY(doc.ApplyUndo());
        QVERIFY(doc.selectionShown());
        QCOMPARE(doc.BufferSelected.rect(), QRect(10, 6, 5, 4));
        QCOMPARE(doc.BufferSelected.GetPixel(0, 0), 0xFF00FF);
        QCOMPARE(doc.SelectArea.rect(), QRect(30, 18, 15, 12));
        QCOMPARE(QPoint(doc.SelectionLeft, doc.SelectionTop), QPoint(30, 18));
        QCOMPARE(doc.Buffer.GetPixel(10, 6), 0xFF00FF);
    }
};

QTEST_MAIN(TestDocument)
#include "tst_document.moc"
