/*
 * Checks that an eyedropper click on a document of the main window carries the picked colour to
 * every place that shows the current colours. Each data row picks the foreground or the background
 * box through ActiveColorIndex before the click. The test then compares the state, the colour
 * boxes, the mixer's blends and channels, the gradient strip, the document's drawing colour and
 * the text box palette. Last, it checks that the picture itself is untouched.
 */
#include "FakePlatform.h"

#include "colours/ColourMixer.h"
#include "colours/ColourPanel.h"
#include "colours/Gradients.h"
#include "document/PaintCanvas.h"
#include "document/TextInputEdit.h"
#include "document/frmPaint.h"
#include "shell/FileCommands.h"
#include "shell/frmMain.h"
#include "widgets/SurfaceWidget.h"

#include <QTest>

class TestEyedropperPick : public QObject {
    Q_OBJECT
private slots:
    // A click with the eyedropper on a document of the main window puts the pixel into the
    // box the mixer edits; the boxes, the mixer, the gradient strip and the document's
    // drawing and text colours all follow.
    void pickReachesTheColourControlsAndTheDocument_data()
    {
        QTest::addColumn<int>("box");
        QTest::newRow("foreground") << 0;
        QTest::newRow("background") << 1;
    }

    void pickReachesTheColourControlsAndTheDocument()
    {
        QFETCH(int, box);

        FakePlatform fake;
        AppState state;
        frmMain main(state, fake.platform());
        main.show();
        Surface picture(20, 10, RGB(255, 255, 255));
        picture.fillRect(QRect(5, 2, 4, 4), RGB(10, 120, 230));
        frmPaint* paint = main.files().createDocument(QStringLiteral("a"), picture, QString());
        QTest::keyClick(paint->PaintArea, Qt::Key_Y);
        QCOMPARE(state.CurrentTool, int(ToolEyedropper));
        // The box is chosen in the state directly rather than by clicking a colour box.
        state.ActiveColorIndex = box;

        const QPoint border(1, 1); // the canvas's 1-pixel border
        // Canvas pixel (6, 3) lies inside the filled square at (5, 2), whose pixels run from 5 to
        // 8 across and from 2 to 5 down.
        QTest::mouseClick(paint->PaintArea, Qt::LeftButton, {}, QPoint(6, 3) + border);

        const ColorValue picked = RGB(10, 120, 230);
        // The box not picked keeps its starting colour: black for the foreground, white for the
        // background.
        const std::array<ColorValue, 2> expected{box == 0 ? picked : RGB(0, 0, 0), box == 1 ? picked : RGB(255, 255, 255)};
        ColourPanel& colours = main.colours();
        for (int k = 0; k < 2; ++k) {
            QCOMPARE(state.SelColor[k], expected[k]);
            QCOMPARE(colours.SelColor(k).BackColor(), expected[k]);
            QCOMPARE(colours.mixer().ColorBlend(k).BackColor(), expected[k]);
        }
        QCOMPARE(colours.mixer().channel(0), 10);
        QCOMPARE(colours.mixer().channel(1), 120);
        // The mixer's three channels take the picked colour's parts, in the order they were given
        // to RGB.
        QCOMPARE(colours.mixer().channel(2), 230);
        const Surface& strip = colours.Gradient().surface();
        Surface blend(strip.width(), strip.height());
        // A strip of the same size is filled from the expected pair, so a stale end colour shows
        // up as a pixel difference.
        FillGradient(blend, expected[0], expected[1]);
        QCOMPARE(strip.image(), blend.image());
        QCOMPARE(paint->document().Buffer.ForeColor, expected[0]);
        QCOMPARE(paint->TextInput->palette().color(QPalette::Text), toQColor(expected[0]));
        QCOMPARE(paint->TextInput->palette().color(QPalette::Base), toQColor(expected[1]));
        // The eyedropper only reads, so the buffer still matches the picture it was made from.
        QCOMPARE(paint->document().Buffer.image(), picture.image());
    }
};

QTEST_MAIN(TestEyedropperPick)
#include "tst_eyedropperpick.moc"
