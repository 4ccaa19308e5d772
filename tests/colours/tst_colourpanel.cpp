/*
 * Drives the colour panel and its mixer through the widgets a user touches, and checks that every
 * view of the two held colours agrees: the boxes, the mixer's labels, thumbs and bars, the
 * gradient strip and the open document. Each test builds a fresh Panel, which shares one AppState
 * with the bars and gives the panel a callback that returns the document. Tests write
 * state.SelColor directly or change it through clicks, and ApplyColorChange is the call that
 * spreads it. After setup the document's colours are set to a marker value, so a later comparison
 * shows whether the panel pushed anything. The last test repeats the document check inside the
 * main window with two documents open.
 */
#include "ColourBars.h"
#include "FakePlatform.h"

#include "colours/ColourMixer.h"
#include "colours/ColourPanel.h"
#include "colours/Gradients.h"
#include "document/AppState.h"
#include "document/TextInputEdit.h"
#include "document/frmPaint.h"
#include "shell/FileCommands.h"
#include "shell/frmMain.h"
#include "widgets/SurfaceWidget.h"

#include <QApplication>
#include <QLabel>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QMouseEvent>
#include <QTest>

#include <memory>

namespace {
using ColourPair = std::pair<ColorValue, ColorValue>;
// Marker written into the document before each step; a document that still holds it afterwards was
// not told of the change.
constexpr ColorValue Untouched = 0x123456;

// The colour panel and the mixer on bars of their own, started as the main window
// starts them: black and white, mixer on the foreground; one document open.
struct Panel {
    Panel()
    {
        // The callback is asked for the document whenever the panel pushes colours, so the panel
        // keeps no document pointer of its own.
        colours->setActiveDocument([this] { return document.get(); });
        colours->SetColorBars();
        colours->DrawGradientScale();
        window.show();
        // Overwrites whatever the setup pushed, so each test starts from a document that has not
        // heard from the panel.
        setDocumentColours(Untouched, Untouched);
    }

    void setColours(ColorValue fore, ColorValue back)
    {
        // Written straight into the shared state, as a swatch or picker would, then spread by
        // ApplyColorChange; the document is reset to the marker afterwards so that only later
        // pushes show.
        state.SelColor = {fore, back};
        colours->ApplyColorChange();
        setDocumentColours(Untouched, Untouched);
    }

    // The document's drawing colour, and its text box's text and background colours.
    void setDocumentColours(ColorValue fore, ColorValue back)
    {
        document->document().Buffer.ForeColor = fore;
        QPalette palette = document->TextInput->palette();
        palette.setColor(QPalette::Text, toQColor(fore));
        palette.setColor(QPalette::Base, toQColor(back));
        document->TextInput->setPalette(palette);
    }
    // Read in the order pushed() builds: drawing colour, text colour, text background. The
    // palette's QColor is turned back into a ColorValue so the two lists compare directly.
    QList<ColorValue> documentColours() const
    {
        const QPalette palette = document->TextInput->palette();
        return {document->document().Buffer.ForeColor, fromQRgb(palette.color(QPalette::Text).rgb()),
                fromQRgb(palette.color(QPalette::Base).rgb())};
    }
    // What one push leaves: the foreground twice, as drawing colour and text colour, and the
    // background once.
    static QList<ColorValue> pushed(ColorValue fore, ColorValue back) { return {fore, fore, back}; }

    ColourMixer& mixer() { return colours->mixer(); }
    QStringList labels()
    {
        return {mixer().lblColor(0).text(), mixer().lblColor(1).text(), mixer().lblColor(2).text()};
    }
    // Row 6 is the middle of the 13-pixel strip; FillGradient fills whole columns, so the row
    // chosen does not change the colour.
    ColorValue stripPixel(int x) { return colours->Gradient().surface().GetPixel(x, 6); }
    // The strip as FillGradient draws it for the two colours now held.
    ColorValue expectedStripPixel(int x)
    {
        // A fresh 57 × 13 surface, the strip's size, so its column x matches column x of the
        // panel's strip.
        Surface strip(57, 13);
        FillGradient(strip, state.SelColor[0], state.SelColor[1]);
        return strip.GetPixel(x, 6);
    }
    void click(QWidget& widget) { QTest::mouseClick(&widget, Qt::LeftButton, {}, QPoint(3, 3)); }

    // Declared before bars because bars is built with a reference to it, and members start in
    // declaration order.
    AppState state;
    ColourBars bars{state};
    // References into the bars fixture, so tests reach the window and the panel without going
    // through bars.
    QWidget& window = bars.window;
    std::unique_ptr<ColourPanel>& colours = bars.colours;
    // A document of its own on the same state; it is reached only through the constructor's
    // callback.
    std::unique_ptr<frmPaint> document = std::make_unique<frmPaint>(state);
};

// Channel values as the mixer's three labels show them: texts(255, 128, 0) gives {"255", "128",
// "0"}.
QStringList texts(int r, int g, int b)
{
    return {QString::number(r), QString::number(g), QString::number(b)};
}
}

class ColourPanelTest : public QObject {
    Q_OBJECT
private slots:
    // Placing: labels show the channels, each thumb's centre stands over its bar at the
    // channel's fraction, each bar shows its channel's range with the other two held.
    void placesAColourOnTheMixer()
    {
        Panel p;
        // The mixer stays on the foreground, so the labels and thumbs show 255, 128, 0.
        p.setColours(RGB(255, 128, 0), RGB(255, 255, 255));
        ColourMixer& m = p.mixer();
        QCOMPARE(p.labels(), texts(255, 128, 0));
        // Thumb lefts run from 7.5 for 0 to 108.5 for 255, 101 apart. 128 lands at 7.5 + 128 × 101
        // / 255 ≈ 58.198, hence the fuzzy compare.
        QCOMPARE(m.ColorScrollLeft(0), 108.5);
        QVERIFY(qFuzzyCompare(m.ColorScrollLeft(1), 58.19803921568627));
        QCOMPARE(m.ColorScrollLeft(2), 7.5);
        // The widget's x is the thumb left rounded half to even: 108.5 gives 108, 7.5 gives 8 and
        // 58.198 gives 58.
        QCOMPARE(m.ColorScroll(0).x(), 108);
        QCOMPARE(m.ColorScroll(1).x(), 58);
        QCOMPARE(m.ColorScroll(2).x(), 8);

        // The red bar runs red from one step above 0 up to 255, with green 128 and blue 0 held. In
        // column 0, 255 / 97 ≈ 2.63 rounds to 3. Row 2 is the middle of the 5-pixel bar.
        const Surface& red = m.ColorBar(0).surface();
        QCOMPARE(red.size(), QSize(97, 5));
        QCOMPARE(red.GetPixel(0, 2), RGB(3, 128, 0));
        QCOMPARE(red.GetPixel(96, 2), RGB(255, 128, 0));
        QCOMPARE(m.ColorBar(1).surface().GetPixel(96, 2), RGB(255, 255, 0));
        QCOMPARE(m.ColorBar(2).surface().GetPixel(0, 2), RGB(255, 128, 3));

        // The blends show the two held colours, and the panel's first box shows the foreground.
        QCOMPARE(m.ColorBlend(0).BackColor(), RGB(255, 128, 0));
        QCOMPARE(m.ColorBlend(1).BackColor(), RGB(255, 255, 255));
        QCOMPARE(p.colours->SelColor(0).BackColor(), RGB(255, 128, 0));
    }

    // A colour changed elsewhere (swatch, picker, eyedropper) reaches the boxes, the mixer,
    // the strip and the document.
    void applyColorChangeReachesEverything()
    {
        Panel p;
        // Puts the mixer on the background; a colour change made elsewhere must not undo that.
        p.click(p.mixer().ColorBlend(1));
        QCOMPARE(p.colours->GetSelectedColor(), 1);
        p.state.SelColor = {RGB(1, 2, 3), RGB(40, 50, 60)};
        p.colours->ApplyColorChange();

        QCOMPARE(p.colours->SelColor(0).BackColor(), RGB(1, 2, 3));
        QCOMPARE(p.colours->SelColor(1).BackColor(), RGB(40, 50, 60));
        QCOMPARE(p.mixer().ColorBlend(0).BackColor(), RGB(1, 2, 3));
        QCOMPARE(p.mixer().ColorBlend(1).BackColor(), RGB(40, 50, 60));
        // The labels follow the box the mixer edits, which is the background here.
        QCOMPARE(p.labels(), texts(40, 50, 60));
        // Column 56, the strip's last, holds the second colour exactly.
        QCOMPARE(p.stripPixel(56), RGB(40, 50, 60));
        QCOMPARE(p.documentColours(), Panel::pushed(RGB(1, 2, 3), RGB(40, 50, 60)));
        QCOMPARE(p.colours->GetSelectedColor(), 1);
    }

    // Dragging a thumb changes its channel only; the other two keep their values (a
    // reading of every thumb would turn 255 into 256 and 1 into 0). The edited box takes
    // the result at every move, the document gets it, the strip follows at the release.
    void dragChangesOneChannel_data()
    {
        // edited is the box the mixer edits, start its colour before the drag, thumb the channel
        // dragged, dx the pointer move, expected the colour after and thumbLeft the thumb's x
        // after.
        QTest::addColumn<int>("edited");
        QTest::addColumn<int>("start");
        QTest::addColumn<int>("thumb");
        QTest::addColumn<int>("dx");
        QTest::addColumn<int>("expected");
        QTest::addColumn<int>("thumbLeft");
        // Starting from 7.5 and moving 50 pixels lands on 58, which reads 128.
        QTest::newRow("red from 0 to the middle") << 0 << RGB(0, 0, 0) << 0 << 50 << RGB(128, 0, 0) << 58;
        QTest::newRow("blue to the right end, 255 and 1 kept")
            << 0 << RGB(255, 1, 128) << 2 << 300 << RGB(255, 1, 255) << 108;
        // A move past either end stops at 8 or 108, which read 0 and 255.
        QTest::newRow("green past the left end") << 0 << RGB(255, 1, 128) << 1 << -300 << RGB(255, 0, 128) << 8;
        // 7 stands at 10.27; one pixel right is 11, which reads 9.
        QTest::newRow("one pixel right reads the thumb") << 0 << RGB(7, 7, 7) << 1 << 1 << RGB(7, 9, 7) << 11;
        QTest::newRow("background, red to the right end")
            << 1 << RGB(0, 64, 255) << 0 << 300 << RGB(255, 64, 255) << 108;
    }
    void dragChangesOneChannel()
    {
        QFETCH(int, edited);
        QFETCH(int, start);
        QFETCH(int, thumb);
        QFETCH(int, dx);
        QFETCH(int, expected);
        QFETCH(int, thumbLeft);
        Panel p;
        const ColorValue other = RGB(90, 90, 90);
        // The box not edited holds grey 90, 90, 90, so any change to it would show.
        p.setColours(edited == 0 ? start : other, edited == 0 ? other : start);
        // The mixer must be on the box being dragged.
        p.click(p.mixer().ColorBlend(edited));
        // Kept to show that the strip does not change before the release.
        const ColorValue stripBefore = p.stripPixel(0);

        SurfaceWidget& handle = p.mixer().ColorScroll(thumb);
        // The press starts the drag; the move keeps y at 2, so only x changes.
        QTest::mousePress(&handle, Qt::LeftButton, {}, QPoint(4, 2));
        QVERIFY(p.colours->DraggingColorBar());
        QTest::mouseMove(&handle, QPoint(4 + dx, 2));
        // After the move, the thumb widget's x and the recorded left agree on a whole pixel.
        QCOMPARE(handle.x(), thumbLeft);
        QCOMPARE(p.mixer().ColorScrollLeft(thumb), thumbLeft);
        const ColorChannels c = splitColor(expected);
        QCOMPARE(p.labels(), texts(c.red, c.green, c.blue));
        QCOMPARE(p.state.SelColor[edited], expected);
        // The other box keeps its grey.
        QCOMPARE(p.state.SelColor[1 - edited], other);
        QCOMPARE(p.colours->SelColor(edited).BackColor(), expected);
        QCOMPARE(p.mixer().ColorBlend(edited).BackColor(), expected);
        const ColourPair now = edited == 0 ? ColourPair{expected, other} : ColourPair{other, expected};
        QCOMPARE(p.documentColours(), Panel::pushed(now.first, now.second));
        // During the drag the strip still shows the colours from before it.
        QCOMPARE(p.stripPixel(0), stripBefore);

        QTest::mouseRelease(&handle, Qt::LeftButton, {}, QPoint(4, 2));
        QVERIFY(!p.colours->DraggingColorBar());
        // The release redraws the strip from the new pair, column for column as FillGradient draws
        // it.
        QCOMPARE(p.stripPixel(0), p.expectedStripPixel(0));
        QCOMPARE(p.stripPixel(56), p.expectedStripPixel(56));
    }

    // A press on the strip picks the colour under the pointer: the left button into the
    // foreground, any other into the background. The strip is redrawn, the mixer shows
    // the colour it edits, and the document is not told.
    void stripPick_data()
    {
        QTest::addColumn<int>("edited");
        QTest::addColumn<Qt::MouseButton>("button");
        QTest::addColumn<int>("x");
        QTest::addColumn<int>("target");
        QTest::addColumn<int>("picked");
        QTest::addColumn<QStringList>("mixer");
        // Column 0 is one step from the first colour: 255 / 57 ≈ 4.47 rounds to 4.
        QTest::newRow("left, leftmost column: one step from black")
            << 0 << Qt::LeftButton << 0 << 0 << RGB(4, 4, 4) << texts(4, 4, 4);
        QTest::newRow("left, last column") << 0 << Qt::LeftButton << 56 << 0 << RGB(255, 255, 255)
                                           << texts(255, 255, 255);
        // Column 28 gives 29 × 4.47 ≈ 129.7, so 130. It goes to the background, and the mixer, on
        // the foreground, keeps black.
        QTest::newRow("right, mixer on the foreground keeps its values")
            << 0 << Qt::RightButton << 28 << 1 << RGB(130, 130, 130) << texts(0, 0, 0);
        QTest::newRow("middle, mixer on the background shows it")
            << 1 << Qt::MiddleButton << 0 << 1 << RGB(4, 4, 4) << texts(4, 4, 4);
    }
    void stripPick()
    {
        QFETCH(int, edited);
        QFETCH(Qt::MouseButton, button);
        QFETCH(int, x);
        QFETCH(int, target);
        QFETCH(int, picked);
        QFETCH(QStringList, mixer);
        Panel p;
        p.click(p.mixer().ColorBlend(edited));
        // The box the button does not aim at; checked unchanged after the press.
        const ColorValue untouched = p.state.SelColor[1 - target];

        SurfaceWidget& strip = p.colours->Gradient();
        // Offset by the border so that x counts columns of the strip's surface; y 8 lies below the
        // top edge.
        QTest::mousePress(&strip, button, {}, QPoint(strip.borderWidth() + x, 8));
        QCOMPARE(p.state.SelColor[target], picked);
        QCOMPARE(p.state.SelColor[1 - target], untouched);
        QCOMPARE(p.colours->SelColor(target).BackColor(), picked);
        QCOMPARE(p.labels(), mixer);
        QCOMPARE(p.stripPixel(0), p.expectedStripPixel(0));
        QCOMPARE(p.stripPixel(56), p.expectedStripPixel(56));
        // Still the marker: a pick from the strip is not pushed to the document.
        QCOMPARE(p.documentColours(), Panel::pushed(Untouched, Untouched));
        // The checks run at the press; the release only ends it.
        QTest::mouseRelease(&strip, button, {}, QPoint(strip.borderWidth() + x, 8));
    }

    // The strip's sunken edge is not part of it.
    void pressOnTheStripEdgePicksNothing()
    {
        Panel p;
        SurfaceWidget& strip = p.colours->Gradient();
        // The left edge column, the right edge column and the top edge row.
        for (const QPoint& at : {QPoint(0, 8), QPoint(strip.width() - 1, 8), QPoint(20, 0)})
            QTest::mouseClick(&strip, Qt::LeftButton, {}, at);
        QCOMPARE(p.state.SelColor[0], RGB(0, 0, 0));
        QCOMPARE(p.state.SelColor[1], RGB(255, 255, 255));
    }

    // Swap and restore put the mixer back on the foreground and hand both colours on.
    void shiftAndRestore()
    {
        Panel p;
        p.setColours(RGB(10, 20, 30), RGB(200, 100, 50));
        // The mixer is put on the background to show that the swap moves it back.
        p.click(p.mixer().ColorBlend(1));
        QCOMPARE(p.labels(), texts(200, 100, 50));

        p.click(p.colours->ShiftColors());
        QCOMPARE(p.state.SelColor[0], RGB(200, 100, 50));
        QCOMPARE(p.state.SelColor[1], RGB(10, 20, 30));
        QCOMPARE(p.colours->SelColor(0).BackColor(), RGB(200, 100, 50));
        QCOMPARE(p.colours->SelColor(1).BackColor(), RGB(10, 20, 30));
        QCOMPARE(p.mixer().ColorBlend(0).BackColor(), RGB(200, 100, 50));
        QCOMPARE(p.mixer().ColorBlend(1).BackColor(), RGB(10, 20, 30));
        // After the swap the mixer is on index 0, although it was on 1 before.
        QCOMPARE(p.colours->GetSelectedColor(), 0);
        QCOMPARE(p.labels(), texts(200, 100, 50));
        QCOMPARE(p.stripPixel(56), RGB(10, 20, 30));
        QCOMPARE(p.documentColours(), Panel::pushed(RGB(200, 100, 50), RGB(10, 20, 30)));

        // The mixer goes on the background again and the document back to the marker, so restore's
        // own push and its reset of the mixer both show.
        p.click(p.mixer().ColorBlend(1));
        p.setDocumentColours(Untouched, Untouched);
        p.click(p.colours->RestoreColors());
        QCOMPARE(p.state.SelColor[0], RGB(0, 0, 0));
        QCOMPARE(p.state.SelColor[1], RGB(255, 255, 255));
        QCOMPARE(p.colours->SelColor(1).BackColor(), RGB(255, 255, 255));
        QCOMPARE(p.mixer().ColorBlend(1).BackColor(), RGB(255, 255, 255));
        QCOMPARE(p.colours->GetSelectedColor(), 0);
        QCOMPARE(p.labels(), texts(0, 0, 0));
        // Restore brings back black to white, so column 0 is one step from black.
        QCOMPARE(p.stripPixel(0), RGB(4, 4, 4));
        QCOMPARE(p.documentColours(), Panel::pushed(RGB(0, 0, 0), RGB(255, 255, 255)));
    }

    // A click on a colour box asks for the colour picker for that box and changes nothing.
    void colourBoxClickAsksForThePicker()
    {
        Panel p;
        QList<int> asked;
        // Records each index the signal carries, in order.
        QObject::connect(p.colours.get(), &ColourPanel::colorBoxClicked, [&](int index) { asked << index; });
        p.click(p.colours->SelColor(1));
        p.click(p.colours->SelColor(0));
        // A pointer a fraction into the box's last column and row is on the box.
        SurfaceWidget& box = p.colours->SelColor(1);
        // QTest takes whole-pixel points only, so the press and release are built by hand at a
        // point 0.6 pixels into the last column and row.
        const QPointF lastPixel(box.width() - 0.4, box.height() - 0.4);
        for (QEvent::Type type : {QEvent::MouseButtonPress, QEvent::MouseButtonRelease}) {
            // Buttons held: left during the press, none once released.
            QMouseEvent event(type, lastPixel, box.mapToGlobal(lastPixel), Qt::LeftButton,
                              type == QEvent::MouseButtonPress ? Qt::LeftButton : Qt::NoButton, Qt::NoModifier);
            QApplication::sendEvent(&box, &event);
        }
        // One request per click: box 1, box 0, then box 1 again through the hand-built events.
        QCOMPARE(asked, (QList<int>{1, 0, 1}));
        QCOMPARE(p.state.SelColor[0], RGB(0, 0, 0));
        QCOMPARE(p.documentColours(), Panel::pushed(Untouched, Untouched));
    }

    // In the main window the colours go to the active document only, and with none open
    // a colour change still works.
    void mainWindowHandsColoursToItsActiveDocument()
    {
        FakePlatform fake;
        AppState state;
        frmMain main(state, fake.platform());
        main.setDesignSize(QSize(1000, 700));
        main.show();
        ColourPanel& colours = main.colours();
        // No document is open yet, and the change must still reach the boxes.
        state.SelColor = {RGB(9, 9, 9), RGB(8, 8, 8)};
        colours.ApplyColorChange();
        QCOMPARE(colours.SelColor(0).BackColor(), RGB(9, 9, 9));

        // The document created last is the active one, as the checks below show.
        frmPaint* first = main.files().createDocument(QStringLiteral("a"), Surface(4, 4), QString());
        frmPaint* second = main.files().createDocument(QStringLiteral("b"), Surface(4, 4), QString());
        first->document().Buffer.ForeColor = Untouched;
        second->document().Buffer.ForeColor = Untouched;
        state.SelColor = {RGB(1, 2, 3), RGB(4, 5, 6)};
        colours.ApplyColorChange();
        QCOMPARE(second->document().Buffer.ForeColor, RGB(1, 2, 3));
        QCOMPARE(second->TextInput->palette().color(QPalette::Base), toQColor(RGB(4, 5, 6)));
        QCOMPARE(first->document().Buffer.ForeColor, Untouched);

        // Activating the first document's sub-window changes where later pushes go.
        main.documentArea().setActiveSubWindow(qobject_cast<QMdiSubWindow*>(first->parentWidget()));
        QTest::mouseClick(&colours.ShiftColors(), Qt::LeftButton, {}, QPoint(3, 3));
        // The swap pushes the background 4, 5, 6 to the now active first document; the second
        // keeps what it had.
        QCOMPARE(first->document().Buffer.ForeColor, RGB(4, 5, 6));
        QCOMPARE(second->document().Buffer.ForeColor, RGB(1, 2, 3));
    }
};

// QTEST_MAIN builds the QApplication that the widgets need; the moc include supplies the Q_OBJECT
// code for a class declared in a .cpp file.
QTEST_MAIN(ColourPanelTest)
#include "tst_colourpanel.moc"
