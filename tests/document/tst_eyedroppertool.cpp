#include "CodedImage.h"
#include "RecordingFeedback.h"

#include "document/AppState.h"
#include "document/CanvasMouse.h"
#include "document/Document.h"
#include "document/ToolEngine.h"

#include <QTest>

namespace {

constexpr ColorValue Black = 0x000000;
constexpr ColorValue White = 0xFFFFFF;

// A 6 x 4 image whose every pixel has a colour of its own.
struct Eyedropper {
    Document doc;
    AppState state;
    RecordingFeedback feedback;

    Eyedropper()
    {
        doc.Buffer = codedImage(6, 4);
        state.CurrentTool = ToolEyedropper;
    }
};

} // namespace

class TestEyedropperTool : public QObject {
    Q_OBJECT
private slots:
    // A point on the image goes into the colour box the mixer edits and the main window is
    // told; a point off the image does nothing. The image itself never changes.
    void takesThePixelIntoTheEditedBox_data()
    {
        QTest::addColumn<int>("box");
        QTest::addColumn<QPoint>("at");
        QTest::addColumn<ColorValue>("foreground");
        QTest::addColumn<ColorValue>("background");
        QTest::addColumn<int>("reports");

        QTest::newRow("foreground") << 0 << QPoint(2, 3) << coded(2, 3) << White << 1;
        QTest::newRow("background") << 1 << QPoint(5, 0) << Black << coded(5, 0) << 1;
        QTest::newRow("first pixel") << 0 << QPoint(0, 0) << coded(0, 0) << White << 1;
        QTest::newRow("left of the image") << 0 << QPoint(-1, 2) << Black << White << 0;
        QTest::newRow("above the image") << 1 << QPoint(3, -1) << Black << White << 0;
        QTest::newRow("right of the image") << 0 << QPoint(6, 2) << Black << White << 0;
        QTest::newRow("below the image") << 1 << QPoint(3, 4) << Black << White << 0;
        // The colour is not taken, but the main window still shows the colours again.
        QTest::newRow("no such box") << 2 << QPoint(1, 1) << Black << White << 1;
    }

    void takesThePixelIntoTheEditedBox()
    {
        QFETCH(int, box);
        QFETCH(QPoint, at);
        QFETCH(ColorValue, foreground);
        QFETCH(ColorValue, background);
        QFETCH(int, reports);

        Eyedropper dropper;
        dropper.state.ActiveColorIndex = box;
        const QImage image = dropper.doc.Buffer.image();
        ApplyTool(dropper.doc, dropper.state, at.x(), at.y(), 100, true, &dropper.feedback);

        QCOMPARE(dropper.state.SelColor[0], foreground);
        QCOMPARE(dropper.state.SelColor[1], background);
        QCOMPARE(dropper.feedback.colorChanges, reports);
        QCOMPARE(dropper.doc.Buffer.image(), image);
    }

    // Through the canvas at zoom 200: every call of a drag on the image takes its colour,
    // the last one on the image stays, and the bar's read-out follows the pointer.
    void dragKeepsTheLastColourOnTheImage()
    {
        Eyedropper dropper;
        dropper.doc.setViewGeometry(QSize(300, 200), 16, 16);
        dropper.doc.setZoomFactor(200);
        CanvasMouse mouse(dropper.doc, dropper.state);
        mouse.setFeedback(&dropper.feedback);

        mouse.MouseDown(Qt::LeftButton, QPointF(3, 3));  // pixel (1, 1)
        mouse.MouseMove(QPointF(9, 5));                  // pixel (4, 2)
        mouse.MouseMove(QPointF(30, 5));                 // off the image
        mouse.MouseUp(Qt::LeftButton, QPointF(-4, 5));   // off the image

        QCOMPARE(dropper.state.SelColor[0], coded(4, 2));
        QCOMPARE(dropper.state.SelColor[1], White);
        QCOMPARE(dropper.feedback.colorChanges, 2);
        QCOMPARE(dropper.feedback.picks.size(), 1);
        QCOMPARE(dropper.feedback.picks.first().color, coded(4, 2));
    }
};

QTEST_MAIN(TestEyedropperTool)
#include "tst_eyedroppertool.moc"
