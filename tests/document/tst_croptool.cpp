#include "CodedCanvas.h"
#include "FakePlatform.h"

#include <QTest>

Q_DECLARE_METATYPE(PromptAnswer)

namespace {

// A coded image in a document with the crop tool current; the user's answers come from
// the fake prompts.
struct Cropping : CodedCanvas {
    FakePrompts prompts;

    Cropping(QSize image, double zoom, QSize window = QSize(600, 400)) : CodedCanvas(image, zoom, window)
    {
        doc.RealignZoom(-1, -1);
        feedback.asked = &prompts;
        state.CurrentTool = ToolCrop;
    }

    // A crop drag straight through the engine, from an unrounded press point in image
    // pixels to the image pixel `release`.
    void cropFrom(QPointF press, QPoint release)
    {
        engineDrag(ToolCrop, press, {QPoint(static_cast<int>(press.x()), static_cast<int>(press.y())), release});
    }
};

} // namespace

class TestCropTool : public QObject {
    Q_OBJECT
private slots:
    // The rectangle follows the drag as the selection's does; after Yes the image is the
    // marked block, the canvas its size times the zoom, and the view starts at the top-left.
    void confirmedCropCutsTheImage_data()
    {
        QTest::addColumn<QSize>("image");
        QTest::addColumn<double>("zoom");
        QTest::addColumn<QPoint>("press");   // canvas pixels
        QTest::addColumn<QPoint>("release"); // canvas pixels
        QTest::addColumn<QRect>("band");     // the crop rectangle on the canvas
        QTest::addColumn<QRect>("crop");     // the image block that becomes the image

        QTest::newRow("zoom 100") << QSize(80, 64) << 100.0 << QPoint(10, 20) << QPoint(40, 60)
                                  << QRect(10, 20, 30, 40) << QRect(10, 20, 30, 40);
        // Press at 10.25: its side at canvas 20.5 rounds to 20.
        QTest::newRow("zoom 200") << QSize(80, 64) << 200.0 << QPoint(21, 21) << QPoint(61, 41)
                                  << QRect(20, 20, 40, 20) << QRect(10, 10, 20, 10);
        QTest::newRow("up and left") << QSize(80, 64) << 100.0 << QPoint(40, 60) << QPoint(10, 20)
                                     << QRect(10, 20, 30, 40) << QRect(10, 20, 30, 40);
        QTest::newRow("past right and bottom") << QSize(80, 64) << 100.0 << QPoint(60, 50) << QPoint(100, 90)
                                               << QRect(60, 50, 20, 14) << QRect(60, 50, 20, 14);
        QTest::newRow("past right and bottom at zoom 300")
            << QSize(80, 64) << 300.0 << QPoint(211, 151) << QPoint(400, 300)
            << QRect(210, 150, 30, 42) << QRect(70, 50, 10, 14);
        // Left 91 and width 59 canvas pixels are 30.33 and 19.67 image pixels.
        QTest::newRow("thirds at zoom 300") << QSize(80, 64) << 300.0 << QPoint(92, 10) << QPoint(150, 40)
                                            << QRect(91, 9, 59, 30) << QRect(30, 3, 20, 10);
        // Left 6 and width 34 canvas pixels are 1.5 and 8.5 image pixels: both halves go
        // to the even neighbour; so do top 1.5 and height 5.5.
        QTest::newRow("halves at zoom 400") << QSize(80, 64) << 400.0 << QPoint(7, 7) << QPoint(42, 30)
                                            << QRect(6, 6, 34, 22) << QRect(2, 2, 8, 6);
        // Left 7.5 rounds up to 8 and width 1.5 up to 2: the block would end past the
        // image's right edge, so it keeps to the one column there is.
        QTest::newRow("rounded past the right edge") << QSize(9, 30) << 400.0 << QPoint(31, 7) << QPoint(60, 30)
                                                     << QRect(30, 6, 6, 22) << QRect(8, 2, 1, 6);
    }

    void confirmedCropCutsTheImage()
    {
        QFETCH(QSize, image);
        QFETCH(double, zoom);
        QFETCH(QPoint, press);
        QFETCH(QPoint, release);
        QFETCH(QRect, band);
        QFETCH(QRect, crop);

        Cropping c(image, zoom, QSize(200, 150));
        c.doc.scrollTo(1000, 1000);
        c.prompts.answers = {PromptAnswer::Yes};
        c.mouse.MouseDown(Qt::LeftButton, press);
        c.mouse.MouseMove(release);
        QVERIFY(c.doc.CropArea.Visible);
        QCOMPARE(c.doc.CropArea.rect(), band);
        QVERIFY(sameImage(c.doc.Buffer, codedImage(image.width(), image.height()))); // nothing cut while held
        c.mouse.MouseUp(Qt::LeftButton, release);

        QCOMPARE(c.prompts.calls.size(), 1);
        QCOMPARE(c.prompts.calls[0].kind, FakePrompts::Kind::YesNoWarning);
        QCOMPARE(c.prompts.calls[0].title, QStringLiteral("Crop?"));
        QCOMPARE(c.prompts.calls[0].text, QStringLiteral("Are you sure you wish to crop?"));

        const int k = static_cast<int>(zoom / 100);
        QVERIFY(sameImage(c.doc.Buffer, codedBlock(crop)));
        QCOMPARE(c.doc.canvasInnerSize(), crop.size() * k);
        QCOMPARE(c.doc.layout().canvasOuter, crop.size() * k + QSize(2, 2));
        QCOMPARE(c.doc.BufferSelected.rect(), crop);
        QVERIFY(sameImage(c.doc.BufferSelected, codedBlock(crop)));
        QVERIFY(!c.doc.CropArea.Visible);
        QVERIFY(!c.doc.SelectArea.Visible);
        QCOMPARE(QPoint(c.doc.hScrollValue(), c.doc.vScrollValue()), QPoint(0, 0));
        QVERIFY(c.doc.Dirty);
    }

    // Releases that mark no whole pixel ask nothing, hide the rectangle and cut nothing.
    void nothingMarkedNothingAsked_data()
    {
        QTest::addColumn<double>("zoom");
        QTest::addColumn<QPoint>("press");
        QTest::addColumn<QPoint>("release");

        QTest::newRow("click") << 100.0 << QPoint(10, 10) << QPoint(10, 10);
        QTest::newRow("within a pixel") << 100.0 << QPoint(10, 10) << QPoint(11, 9);
        QTest::newRow("straight down") << 100.0 << QPoint(20, 10) << QPoint(20, 40);
        // Press side at canvas -2, pointer at -40: clipped at the left edge to no width.
        QTest::newRow("past the left edge at zoom 1000") << 1000.0 << QPoint(2, 30) << QPoint(-40, 80);
        // Press side at canvas 318 of 320: two canvas pixels are half an image pixel.
        QTest::newRow("half a pixel at the right edge") << 400.0 << QPoint(319, 30) << QPoint(360, 100);
    }

    void nothingMarkedNothingAsked()
    {
        QFETCH(double, zoom);
        QFETCH(QPoint, press);
        QFETCH(QPoint, release);

        Cropping c(QSize(80, 64), zoom);
        const QSize canvas = c.doc.canvasInnerSize();
        c.drag(ToolCrop, {press, release});

        QVERIFY(c.prompts.calls.isEmpty());
        QVERIFY(!c.doc.CropArea.Visible);
        QVERIFY(sameImage(c.doc.Buffer, codedImage(80, 64)));
        QCOMPARE(c.doc.canvasInnerSize(), canvas);
    }

    // Only Yes crops: No and Escape leave the image, the canvas, the view and the selection
    // surface as they were. The release itself marks nothing; a crop marks the document
    // changed.
    void answerDecides_data()
    {
        QTest::addColumn<PromptAnswer>("answer");
        QTest::newRow("yes") << PromptAnswer::Yes;
        QTest::newRow("no") << PromptAnswer::No;
        QTest::newRow("escape") << PromptAnswer::Cancelled;
    }

    void answerDecides()
    {
        QFETCH(PromptAnswer, answer);

        Cropping c(QSize(80, 64), 400, QSize(200, 150));
        c.doc.scrollTo(30, 20);
        const QPoint scrolled(c.doc.hScrollValue(), c.doc.vScrollValue());
        QCOMPARE(scrolled, QPoint(30, 20));
        c.doc.BufferSelected = PlacedSurface(3, 3, 0x123456);
        const PlacedSurface selection = c.doc.BufferSelected;
        c.prompts.answers = {answer};

        c.cropFrom(QPointF(1.375, 1.375), QPoint(30, 22)); // canvas 6 to 120 and 6 to 88

        QVERIFY(!c.doc.CropArea.Visible);
        if (answer == PromptAnswer::Yes) {
            QVERIFY(sameImage(c.doc.Buffer, codedBlock(QRect(2, 2, 28, 20))));
            QCOMPARE(QPoint(c.doc.hScrollValue(), c.doc.vScrollValue()), QPoint(0, 0));
            QVERIFY(c.doc.Dirty);
        } else {
            QVERIFY(sameImage(c.doc.Buffer, codedImage(80, 64)));
            QCOMPARE(c.doc.canvasInnerSize(), QSize(320, 256));
            QCOMPARE(QPoint(c.doc.hScrollValue(), c.doc.vScrollValue()), scrolled);
            QCOMPARE(c.doc.BufferSelected.rect(), selection.rect());
            QVERIFY(sameImage(c.doc.BufferSelected, selection));
            QVERIFY(!c.doc.Dirty);
        }
    }

    // A floating selection ends at the press and stays in the image as the canvas showed
    // it; the crop cuts from that image. Undo brings the whole image before the crop back,
    // the dropped selection included, and a second Undo crops again.
    void cropDropsTheSelectionAndUndoes_data()
    {
        QTest::addColumn<bool>("floating");
        QTest::newRow("no selection") << false;
        QTest::newRow("floating selection") << true;
    }

    void cropDropsTheSelectionAndUndoes()
    {
        QFETCH(bool, floating);

        Cropping c(QSize(40, 30), 100);
        Surface shown = codedImage(40, 30);
        if (floating) {
            c.drag(ToolSelectArea, {{2, 2}, {8, 6}});
            c.drag(ToolCursor, {{3, 3}, {23, 13}}); // now at (22, 12), a hole at (2, 2)
            shown.fillRect(QRect(2, 2, 6, 4), CodedBackground);
            Surface::BitBlt(shown, 22, 12, 6, 4, codedImage(40, 30), 2, 2);
            QVERIFY(c.doc.SelectArea.Visible);
            QVERIFY(sameImage(c.doc.Buffer, shown));
        }

        c.prompts.answers = {PromptAnswer::Yes};
        c.state.CurrentTool = ToolCrop;
        c.mouse.MouseDown(Qt::LeftButton, {0, 0});
        QVERIFY(!c.doc.SelectArea.Visible);
        c.mouse.MouseMove({30, 20});
        c.mouse.MouseUp(Qt::LeftButton, {30, 20});

        Surface cropped(30, 20);
        Surface::BitBlt(cropped, 0, 0, 30, 20, shown, 0, 0);
        QVERIFY(sameImage(c.doc.Buffer, cropped));
        QVERIFY(!c.doc.SelectArea.Visible);

        QVERIFY(c.doc.ApplyUndo());
        QVERIFY(sameImage(c.doc.Buffer, shown));
        QCOMPARE(c.doc.canvasInnerSize(), QSize(40, 30));
        QCOMPARE(c.doc.layout().canvasOuter, QSize(42, 32));
        QVERIFY(c.doc.ApplyUndo());
        QVERIFY(sameImage(c.doc.Buffer, cropped));
        QCOMPARE(c.doc.layout().canvasOuter, QSize(32, 22));
    }

    // Scrolling while the rectangle is marked moves the view, not the rectangle: the
    // release crops what was marked, not the place of an old selection.
    void scrollWhileMarkingKeepsTheRectangle()
    {
        Cropping c(QSize(80, 64), 400, QSize(200, 150));
        c.doc.BufferSelected = PlacedSurface(3, 3);
        c.prompts.answers = {PromptAnswer::Yes};
        c.mouse.MouseDown(Qt::LeftButton, {8, 8});
        c.mouse.MouseMove({120, 88});
        QCOMPARE(c.doc.CropArea.rect(), QRect(6, 6, 114, 82));
        c.doc.scrollTo(30, 20);
        QCOMPARE(QPoint(c.doc.hScrollValue(), c.doc.vScrollValue()), QPoint(30, 20));
        QCOMPARE(c.doc.CropArea.rect(), QRect(6, 6, 114, 82));
        c.mouse.MouseUp(Qt::LeftButton, {120, 88});

        QVERIFY(sameImage(c.doc.Buffer, codedBlock(QRect(2, 2, 28, 20))));
    }

    // With no one to ask, nothing is cut.
    void noPromptsNoCrop()
    {
        Cropping c(QSize(40, 30), 100);
        c.feedback.asked = nullptr;
        c.drag(ToolCrop, {{5, 5}, {30, 20}});
        QVERIFY(!c.doc.CropArea.Visible);
        QVERIFY(sameImage(c.doc.Buffer, codedImage(40, 30)));
    }
};

QTEST_MAIN(TestCropTool)
#include "tst_croptool.moc"
