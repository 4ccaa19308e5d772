/*
 * Checks the hand-drawn button looks, the left bar's tool buttons, the option bar's style buttons
 * and the timer polls that light buttons under the pointer. Each test gets a freshly started
 * program from init and drops it in cleanup, so a selected tool, a pressed style or a hover never
 * carries into the next test. The looks are told apart by reading single pixels of a SurfaceWidget
 * and comparing them with resolved system colours. Hover tests move a fake pointer and then run a
 * poll, either directly or by letting its timer fire.
 */
#include "OptionsFixture.h"

#include "document/TextInputEdit.h"
#include "options/ButtonLooks.h"
#include "options/ToolButtons.h"
#include "options/ToolSelection.h"
#include "options/frmControls.h"
#include "options/frmSelector.h"

#include <QMdiSubWindow>
#include <QTest>

namespace {
// These are system colour codes, so every pixel check passes them through resolved() first. A
// pressed or down button is filled with the scroll-bar colour rather than the button face.
constexpr ColorValue Face = SystemColor::ButtonFace;
constexpr ColorValue Highlight = SystemColor::Highlight3D;
constexpr ColorValue Shadow = SystemColor::ButtonShadow;
constexpr ColorValue PressedFace = SystemColor::ScrollBar;

// A 28 x 21 button without a picture, in a look from a set background.
std::unique_ptr<SurfaceWidget> buttonIn(const QString& look)
{
    auto button = std::make_unique<SurfaceWidget>(nullptr, QStringLiteral("button"), QRect(0, 0, 28, 21), RGB(1, 2, 3));
    // Any look name not matched here, "down" included, falls through to the down look.
    if (look == QLatin1String("flat"))
        DrawFlatLook(*button);
    else if (look == QLatin1String("raised"))
        DrawRaisedLook(*button);
    else if (look == QLatin1String("pressed"))
        DrawPressedLook(*button);
    else if (look == QLatin1String("up"))
        DrawUpLook(*button);
    else
        DrawDownLook(*button);
    return button;
}
}

class ButtonsTest : public QObject {
    Q_OBJECT
private:
    // A fresh shell is made before and destroyed after every test slot by init and cleanup.
    std::unique_ptr<StartedShell> shell_;

    frmMain& main() { return *shell_->main; }
    frmControls& controls() { return main().controls(); }
    ToolSelection& selection() { return main().selection(); }
    SurfaceWidget& tool(int i) { return main().tools().Cmd(i); }

    // Only the fake pointer's position changes and no mouse event is sent. Just the polls that
    // read that position, or their timers, see the move.
    void pointAt(QPoint screen) { shell_->fake.pointer.position = screen; }

private slots:
    void init() { shell_ = startShell(); }
    void cleanup() { shell_.reset(); }

    void looks_data()
    {
        QTest::addColumn<QString>("look");
        QTest::addColumn<QPoint>("at");
        QTest::addColumn<ColorValue>("colour");
        // These are the last column and row of the 28 x 21 button: 27 = 28 - 1 and 20 = 21 - 1.
        const int r = 27;
        const int b = 20;
        QTest::newRow("flat corner") << "flat" << QPoint(0, 0) << Face;
        QTest::newRow("flat far corner") << "flat" << QPoint(r, b) << Face;
        QTest::newRow("flat inside") << "flat" << QPoint(9, 9) << Face;
        // Raised and pressed share one layout: top, left and the top-right corner take one colour,
        // while right, bottom and the bottom-left corner take the other. Pressed swaps the two and
        // changes the fill. The check at (r - 1, b - 1) shows the edge is one pixel wide.
        for (const char* look : {"raised", "pressed"}) {
            const bool raised = QByteArray(look) == "raised";
            const ColorValue light = raised ? Highlight : Shadow;
            const ColorValue dark = raised ? Shadow : Highlight;
            const QByteArray name(look);
            QTest::newRow(name + " top") << look << QPoint(9, 0) << light;
            QTest::newRow(name + " left") << look << QPoint(0, 9) << light;
            QTest::newRow(name + " top-right corner") << look << QPoint(r, 0) << light;
            QTest::newRow(name + " right") << look << QPoint(r, 9) << dark;
            QTest::newRow(name + " bottom") << look << QPoint(9, b) << dark;
            QTest::newRow(name + " bottom-left corner") << look << QPoint(0, b) << dark;
            QTest::newRow(name + " inside") << look << QPoint(9, 9) << (raised ? Face : PressedFace);
            QTest::newRow(name + " inside the far corner") << look << QPoint(r - 1, b - 1) << (raised ? Face : PressedFace);
        }
        // Up and down differ from raised and pressed: the bottom-left corner goes with the light
        // edge, and the bottom-right corner takes the dark one.
        for (const char* look : {"up", "down"}) {
            const bool up = QByteArray(look) == "up";
            const ColorValue light = up ? Highlight : Shadow;
            const ColorValue dark = up ? Shadow : Highlight;
            const QByteArray name(look);
            QTest::newRow(name + " top") << look << QPoint(9, 0) << light;
            QTest::newRow(name + " left") << look << QPoint(0, 9) << light;
            QTest::newRow(name + " top-right corner") << look << QPoint(r, 0) << light;
            QTest::newRow(name + " bottom-left corner") << look << QPoint(0, b) << light;
            QTest::newRow(name + " right") << look << QPoint(r, 9) << dark;
            QTest::newRow(name + " bottom") << look << QPoint(9, b) << dark;
            QTest::newRow(name + " bottom-right corner") << look << QPoint(r, b) << dark;
            QTest::newRow(name + " inside") << look << QPoint(9, 9) << (up ? Face : PressedFace);
        }
    }
    void looks()
    {
        QFETCH(QString, look);
        QFETCH(QPoint, at);
        QFETCH(ColorValue, colour);
        const auto button = buttonIn(look);
        QCOMPARE(pixelOf(*button, at.x(), at.y()), resolved(colour));
    }

    // The picture's one opaque pixel at (9, 9) survives two redraws, while its transparent
    // neighbour (10, 9) shows the last look's fill. The look is drawn under the picture, and the
    // later look wins.
    void looksKeepThePicture()
    {
        QImage picture(28, 21, QImage::Format_ARGB32);
        picture.fill(Qt::transparent);
        picture.setPixel(9, 9, qRgb(0, 0, 255));
        SurfaceWidget button(nullptr, QStringLiteral("button"), QRect(0, 0, 28, 21), Face);
        button.setPicture(picture);
        DrawRaisedLook(button);
        DrawPressedLook(button);
        QCOMPARE(pixelOf(button, 9, 9), RGB(0, 0, 255));
        QCOMPARE(pixelOf(button, 10, 9), resolved(PressedFace));
        QCOMPARE(pixelOf(button, 0, 0), resolved(Shadow));
    }

    // There are fourteen rows, indices 0 to 13, one per tool. Geometry is in the left bar's own
    // pixels.
    void toolButtons_data()
    {
        QTest::addColumn<int>("index");
        QTest::addColumn<QString>("tooltip");
        QTest::addColumn<QRect>("geometry");
        QTest::newRow("0") << 0 << "Cursor (C)" << QRect(8, 4, 22, 22);
        QTest::newRow("1") << 1 << "Pen Tool (P)" << QRect(40, 72, 16, 16);
        QTest::newRow("2") << 2 << "Magnifying Tool (Z)" << QRect(40, 36, 16, 16);
        QTest::newRow("3") << 3 << "Floodfill Tool (F)" << QRect(40, 96, 16, 16);
        QTest::newRow("4") << 4 << "Gradient Tool (G)" << QRect(6, 96, 22, 22);
        QTest::newRow("5") << 5 << "Select Area Tool (S)" << QRect(32, 4, 22, 22);
        QTest::newRow("6") << 6 << "Airbrush Tool (A)" << QRect(4, 64, 28, 28);
        QTest::newRow("7") << 7 << "Crop Tool (R)" << QRect(8, 36, 16, 16);
        QTest::newRow("8") << 8 << "Eyedropper Tool (Y)" << QRect(40, 193, 16, 16);
        QTest::newRow("9") << 9 << "Rectangle Tool (B)" << QRect(40, 128, 16, 16);
        QTest::newRow("10") << 10 << "Circle Tool (E)" << QRect(7, 128, 20, 20);
        QTest::newRow("11") << 11 << "Brighten Tool (L)" << QRect(8, 192, 16, 16);
        QTest::newRow("12") << 12 << "Text Tool (T)" << QRect(40, 160, 16, 16);
        QTest::newRow("13") << 13 << "Blur Tool (W)" << QRect(9, 160, 16, 16);
    }
    void toolButtons()
    {
        QFETCH(int, index);
        QFETCH(QString, tooltip);
        QFETCH(QRect, geometry);
        SurfaceWidget& button = tool(index);
        QCOMPARE(button.toolTip(), tooltip);
        QCOMPARE(button.geometry(), geometry);
        QCOMPARE(button.parentWidget(), &main().LeftBar());

        // A click selects the tool; the right button does not.
        QTest::mouseClick(&button, Qt::RightButton, {}, QPoint(2, 2));
        // The tool chosen at start-up is 0, so still reading 0 shows that the right click changed
        // nothing.
        QCOMPARE(shell_->state.CurrentTool, 0);
        QTest::mouseClick(&button, Qt::LeftButton, {}, QPoint(2, 2));
        QCOMPARE(shell_->state.CurrentTool, index);
    }

    // The rows cover leaving and entering the text tool (12), reselecting the same tool, and plain
    // moves between other tools.
    void selectTool_data()
    {
        QTest::addColumn<int>("from");
        QTest::addColumn<int>("to");
        QTest::newRow("cursor to pen") << 0 << 1;
        QTest::newRow("pen to cursor") << 1 << 0;
        QTest::newRow("text to text") << 12 << 12;
        QTest::newRow("text to blur") << 12 << 13;
        QTest::newRow("blur to text") << 13 << 12;
        QTest::newRow("magnifier to magnifier") << 2 << 2;
        QTest::newRow("crop to circle") << 7 << 10;
    }
    void selectTool()
    {
        QFETCH(int, from);
        QFETCH(int, to);
        // The text box is given text and shown, and drop-down 4 is pressed, so the test can see
        // what SelectTool clears.
        frmPaint& paint = openDocument(*shell_);
        selection().SelectTool(from);
        paint.TextInput->setPlainText(QStringLiteral("Hello"));
        paint.TextInput->show();
        controls().ClickDropDown(4);
        selection().SelectTool(to);

        QCOMPARE(shell_->state.CurrentTool, to);
        // For each tool index, only the chosen one has its drawing toolbar shown, its down flag
        // set and a pressed corner (Shadow). All the others stay flat (Face).
        for (int i = 0; i < ToolCount; ++i) {
            QCOMPARE(!controls().DrawToolbar(i).isHidden(), i == to);
            QCOMPARE(shell_->state.ToolButtonDown[i], i == to);
            QCOMPARE(cornerOf(tool(i)), resolved(i == to ? Shadow : Face));
        }
        // ToolButtonDown holds entries past the tools. Selecting a tool leaves index 20 false.
        QCOMPARE(shell_->state.ToolButtonDown[20], false);
        QVERIFY(!main().selector().isVisible());
        QVERIFY(!controls().DropDownPressed[4]);

        QWidget& canvas = *paint.PaintArea;
        // The cursor tool (0) leaves the canvas without a cursor of its own. Every other tool sets
        // its cursor, matched here by hot spot.
        QCOMPARE(canvas.testAttribute(Qt::WA_SetCursor), to != 0);
        if (to != 0)
            QCOMPARE(canvas.cursor().hotSpot(), controls().MyCursor(to).hotSpot());
        // Only the text tool as target keeps the typed text and the shown box, text to text
        // included.
        const bool keepsText = to == 12;
        QCOMPARE(paint.TextInput->toPlainText(), keepsText ? QStringLiteral("Hello") : QString());
        QCOMPARE(paint.TextInput->isHidden(), !keepsText);
    }

    // The pointer changes on the active document at once, on the others as it next moves on
    // them; the text box of every document goes, shown or not.
    void selectToolReachesEveryTextBox()
    {
        frmPaint& first = openDocument(*shell_);
        frmPaint& second = openDocument(*shell_);
        // The document opened last becomes the active one.
        QCOMPARE(main().activeDocument()->widget(), &second);
        selection().SelectTool(ToolText);
        for (frmPaint* paint : {&first, &second}) {
            paint->TextInput->setPlainText(QStringLiteral("typed"));
            paint->TextInput->show();
        }
        // Tool 6 is the airbrush, whose cursor hot spot is (0, 15) in cursors_data.
        selection().SelectTool(6);
        for (frmPaint* paint : {&first, &second}) {
            QCOMPARE(paint->TextInput->toPlainText(), QString());
            QVERIFY(paint->TextInput->isHidden());
        }
        // The inactive first document has no cursor yet because its pointer has not moved over it.
        // The active second one has the airbrush cursor at once.
        QVERIFY(!first.PaintArea->testAttribute(Qt::WA_SetCursor));
        QCOMPARE(second.PaintArea->cursor().hotSpot(), QPoint(0, 15));
    }

    void letterKeysSelectTools()
    {
        frmPaint& paint = openDocument(*shell_);
        // The letter keys follow the tooltips: E picks the circle tool (10) and C picks the cursor
        // (0).
        QTest::keyClick(paint.PaintArea, Qt::Key_E);
        QCOMPARE(shell_->state.CurrentTool, 10);
        QVERIFY(controls().DrawToolbar(10).isVisible());
        QCOMPARE(paint.PaintArea->cursor().hotSpot(), controls().MyCursor(10).hotSpot());
        QTest::keyClick(paint.PaintArea, Qt::Key_C);
        QCOMPARE(shell_->state.CurrentTool, 0);
        QVERIFY(!paint.PaintArea->testAttribute(Qt::WA_SetCursor));
    }

    void selectsWithoutADocument()
    {
        // No document is open, yet the tool is selected and its bar is shown.
        selection().SelectTool(9);
        QCOMPARE(shell_->state.CurrentTool, 9);
        QVERIFY(controls().DrawToolbar(9).isVisible());
    }

    void cursors_data()
    {
        QTest::addColumn<int>("index");
        QTest::addColumn<QPoint>("hotspot");
        // There are fourteen hot spots, indexed by tool number to match ToolCount.
        const QList<QPoint> hotspots{{13, 14}, {0, 15}, {4, 4}, {13, 14}, {0, 0}, {0, 0}, {0, 15},
                                     {0, 0},   {0, 15}, {0, 0}, {0, 0},   {0, 0}, {0, 0}, {0, 0}};
        for (int i = 0; i < ToolCount; ++i)
            QTest::newRow(QByteArray::number(i)) << i << hotspots[i];
    }
    void cursors()
    {
        QFETCH(int, index);
        QFETCH(QPoint, hotspot);
        const QCursor& cursor = controls().MyCursor(index);
        QCOMPARE(cursor.shape(), Qt::BitmapCursor);
        QCOMPARE(cursor.hotSpot(), hotspot);
        const QImage picture = cursor.pixmap().toImage();
        QCOMPARE(picture.size(), QSize(32, 32));
        // The pointer aims with a drawn pixel.
        QCOMPARE(qAlpha(picture.pixel(hotspot)), 255);
    }

    // At start-up, style 0 is pressed on both the rectangle bar (Cmd) and the circle bar (Cmd2).
    void shapeStyleIsSharedByBothBars()
    {
        QCOMPARE(cornerOf(controls().Cmd(0)), resolved(Shadow));
        QCOMPARE(cornerOf(controls().Cmd2(0)), resolved(Shadow));

        // A click on the circle bar sets ShapeStyle to 2 and redraws both index-2 buttons and the
        // rectangle bar's old button at once.
        QTest::mouseClick(&controls().Cmd2(2), Qt::LeftButton, {}, QPoint(3, 3));
        QCOMPARE(shell_->state.ShapeStyle, 2);
        QCOMPARE(shell_->state.ShapeButtonDown, (AppState::ButtonFlags{false, false, true}));
        QCOMPARE(cornerOf(controls().Cmd(2)), resolved(Shadow));
        QCOMPARE(cornerOf(controls().Cmd2(2)), resolved(Shadow));
        QCOMPARE(cornerOf(controls().Cmd(0)), resolved(Face));
        // The circle bar's old style waits for its poll.
        QCOMPARE(cornerOf(controls().Cmd2(0)), resolved(Shadow));
        // The pointer is moved off every button so the circle bar's poll finds no hover and
        // redraws its old style flat.
        pointAt(QPoint(-100, -100));
        controls().HoverCircleStyleButtons();
        QCOMPARE(cornerOf(controls().Cmd2(0)), resolved(Face));
        QCOMPARE(cornerOf(controls().Cmd2(2)), resolved(Shadow));

        // A click on the rectangle bar changes the shared style the other way: the circle bar's
        // matching button is pressed at once and the rectangle bar's old one goes flat.
        QTest::mouseClick(&controls().Cmd(1), Qt::LeftButton, {}, QPoint(3, 3));
        QCOMPARE(shell_->state.ShapeStyle, 1);
        QCOMPARE(cornerOf(controls().Cmd2(1)), resolved(Shadow));
        QCOMPARE(cornerOf(controls().Cmd(2)), resolved(Face));
    }

    void penAndLightStyles()
    {
        // Cmd3 sets PenStyle and Cmd4 sets LightMode, each with its own two down flags.
        QTest::mouseClick(&controls().Cmd3(1), Qt::LeftButton, {}, QPoint(3, 3));
        QTest::mouseClick(&controls().Cmd4(1), Qt::LeftButton, {}, QPoint(3, 3));
        QCOMPARE(shell_->state.PenStyle, 1);
        QCOMPARE(shell_->state.LightMode, 1);
        QCOMPARE(shell_->state.PenButtonDown, (AppState::ButtonFlags{false, true}));
        QCOMPARE(shell_->state.LightButtonDown, (AppState::ButtonFlags{false, true}));
        for (SurfaceWidget* flat : {&controls().Cmd3(0), &controls().Cmd4(0)})
            QCOMPARE(cornerOf(*flat), resolved(Face));
        for (SurfaceWidget* pressed : {&controls().Cmd3(1), &controls().Cmd4(1)})
            QCOMPARE(cornerOf(*pressed), resolved(Shadow));
        // The pen-style button of its own size.
        QCOMPARE(controls().Cmd3(0).size(), QSize(23, 21));
        // (22, 20) is the last pixel of the 23 x 21 button, so the flat look covers its full size.
        QCOMPARE(pixelOf(controls().Cmd3(0), 22, 20), resolved(Face));
    }

    // The hit area reaches one pixel past the right and bottom edges but not past the left or top.
    // On the 16 x 16 button, offset 16 counts as over, while offsets 17 and -1 do not.
    void hoverHits_data()
    {
        QTest::addColumn<QPoint>("offset"); // from the button's top-left corner on the screen
        QTest::addColumn<bool>("over");
        QTest::newRow("top-left corner") << QPoint(0, 0) << true;
        QTest::newRow("inside") << QPoint(5, 5) << true;
        QTest::newRow("column just right") << QPoint(16, 5) << true;
        QTest::newRow("row just below") << QPoint(5, 16) << true;
        QTest::newRow("corner just outside") << QPoint(16, 16) << true;
        QTest::newRow("two columns right") << QPoint(17, 5) << false;
        QTest::newRow("two rows below") << QPoint(5, 17) << false;
        QTest::newRow("column left") << QPoint(-1, 5) << false;
        QTest::newRow("row above") << QPoint(5, -1) << false;
    }
    void hoverHits()
    {
        QFETCH(QPoint, offset);
        QFETCH(bool, over);
        SurfaceWidget& button = tool(3); // 16 x 16
        const QPoint corner = button.mapToGlobal(QPoint(0, 0));
        pointAt(corner + offset);
        // Runs the tool buttons' poll once directly instead of waiting for its timer.
        main().CmdTimer_Timer();
        QCOMPARE(cornerOf(button), resolved(over ? Highlight : Face));

        // The selected button keeps its pressed look under the pointer.
        selection().SelectTool(3);
        main().CmdTimer_Timer();
        QCOMPARE(cornerOf(button), resolved(Shadow));
    }

    // The rectangle bar is hidden because tool 9 is not selected, yet its poll still redraws it.
    // The pointer at (28, 21), one pixel past the 28 x 21 button, still lights it, and the current
    // style Cmd(0) keeps its pressed look.
    void hoverOfAHiddenBar()
    {
        SurfaceWidget& button = controls().Cmd(1);
        QVERIFY(!controls().DrawToolbar(9).isVisible());
        pointAt(button.mapToGlobal(QPoint(28, 21)));
        controls().HoverRectStyleButtons();
        QCOMPARE(cornerOf(button), resolved(Highlight));
        QCOMPARE(cornerOf(controls().Cmd(2)), resolved(Face));
        QCOMPARE(cornerOf(controls().Cmd(0)), resolved(Shadow));
    }

    // QTRY_COMPARE spins the event loop until the check passes, so here the polls' own timers must
    // do the redrawing.
    void pollsRunByThemselves()
    {
        SurfaceWidget& toolButton = tool(8);
        pointAt(toolButton.mapToGlobal(QPoint(3, 3)));
        QTRY_COMPARE(cornerOf(toolButton), resolved(Highlight));
        pointAt(QPoint(-100, -100));
        QTRY_COMPARE(cornerOf(toolButton), resolved(Face));

        for (SurfaceWidget* style : {&controls().Cmd(1), &controls().Cmd2(2), &controls().Cmd3(1), &controls().Cmd4(1)}) {
            pointAt(style->mapToGlobal(QPoint(3, 3)));
            QTRY_COMPARE(cornerOf(*style), resolved(Highlight));
        }

        // The top bar's etched edge comes back at the next tick.
        main().TopBar().surface().BoxFilled(0, 0, 50, 1, RGB(9, 9, 9));
        // One timer tick restores the etched edge: shadow in row 0 and highlight in row 1 beneath
        // it.
        QTRY_COMPARE(pixelOf(main().TopBar(), 10, 0), resolved(Shadow));
        QCOMPARE(pixelOf(main().TopBar(), 10, 1), resolved(Highlight));
    }
};

// QTEST_MAIN builds the application and runs each private slot in turn, with init before and
// cleanup after each one.
QTEST_MAIN(ButtonsTest)
#include "tst_buttons.moc"
