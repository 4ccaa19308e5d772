/*
 * Tests which of the slider, font list and font-style pop-ups is open after a sequence of actions,
 * and where the slider and font pop-ups are placed. Transition rows are lists of action strings
 * that act turns into calls on the controls, font list, style list or tool selection. verifyOpen
 * then checks one expected state across pop-up visibility, the pressed and shown flags, and the
 * corner colour of every drop-down, font and style button. A new shell is started for each test in
 * init and released in cleanup, so rows share no pop-up state.
 */
#include "OptionsFixture.h"

#include "options/ToolSelection.h"
#include "options/frmControls.h"
#include "options/frmFontStyle.h"
#include "options/frmFonts.h"
#include "options/frmSelector.h"

#include <QTest>

// The slider, font and font-style pop-ups: at most one is open, its button is down and
// every other drop-down is up.
class PopupsTest : public QObject {
    Q_OBJECT
private:
    std::unique_ptr<StartedShell> shell_;

    frmMain& main() { return *shell_->main; }
    frmControls& controls() { return main().controls(); }

    void act(const QString& action)
    {
        // The exact "fonts" is tested before the "font" prefix, since "fonts".mid(4) would parse
        // to 0 and pick a font. In the same way "style" with digits chooses a style while bare
        // "style" toggles the list, "toolN" picks a tool, and anything else is read as "dN" for
        // drop-down N.
        if (action == QLatin1String("fonts"))
            controls().ShowHideFonts();
        else if (action.startsWith(QLatin1String("font")))
            main().fonts().SelectFont(action.mid(4).toInt());
        else if (action.startsWith(QLatin1String("style")) && action.size() > 5)
            main().fontStyle().lblStyle_Click(action.mid(5).toInt());
        else if (action == QLatin1String("style"))
            controls().ShowHideFontStyle();
        else if (action.startsWith(QLatin1String("tool")))
            main().selection().SelectTool(action.mid(4).toInt());
        else
            controls().ClickDropDown(action.mid(1).toInt());
    }

    // "slider 2", "fonts", "style" or "none".
    void verifyOpen(const QString& open)
    {
        // A button's corner colour shows its state: Highlight3D when up, ButtonShadow when down.
        const ColorValue up = resolved(SystemColor::Highlight3D);
        const ColorValue down = resolved(SystemColor::ButtonShadow);
        const bool slider = open.startsWith(QLatin1String("slider"));
        // The slider index follows "slider " at position 7; -1 for other states makes every
        // drop-down expect to be up.
        const int index = slider ? open.mid(7).toInt() : -1;

        QCOMPARE(main().selector().isVisible(), slider);
        if (slider)
            QCOMPARE(main().selector().Tag, index);
        // Only the open slider's button may be flagged pressed and drawn down; all others must be
        // up.
        for (int j = 0; j < frmControls::DropDownCount; ++j) {
            QCOMPARE(controls().DropDownPressed[j], j == index);
            QCOMPARE(cornerOf(controls().CmdDropDown(j)), j == index ? down : up);
        }
        const bool fonts = open == QLatin1String("fonts");
        QCOMPARE(main().fonts().isVisible(), fonts);
        QCOMPARE(controls().FontsShown, fonts);
        QCOMPARE(cornerOf(controls().CmdFont()), fonts ? down : up);
        const bool style = open == QLatin1String("style");
        QCOMPARE(main().fontStyle().isVisible(), style);
        QCOMPARE(controls().FontStyleShown, style);
        QCOMPARE(cornerOf(controls().CmdFontStyle()), style ? down : up);
    }

private slots:
    void init() { shell_ = startShell(); }
    void cleanup() { shell_.reset(); }

    void transitions_data()
    {
        QTest::addColumn<QStringList>("actions");
        QTest::addColumn<QString>("open");
        QTest::newRow("start") << QStringList{} << "none";
        QTest::newRow("open") << QStringList{"d2"} << "slider 2";
        QTest::newRow("toggle") << QStringList{"d2", "d2"} << "none";
        QTest::newRow("switch") << QStringList{"d2", "d0"} << "slider 0";
        QTest::newRow("switch back and close") << QStringList{"d2", "d0", "d2", "d2"} << "none";
        QTest::newRow("font list") << QStringList{"fonts"} << "fonts";
        QTest::newRow("font list toggle") << QStringList{"fonts", "fonts"} << "none";
        QTest::newRow("slider closes the font list") << QStringList{"fonts", "d7"} << "slider 7";
        QTest::newRow("font list closes the slider") << QStringList{"d7", "fonts"} << "fonts";
        QTest::newRow("style closes the font list") << QStringList{"fonts", "style"} << "style";
        QTest::newRow("font list closes style") << QStringList{"style", "fonts"} << "fonts";
        QTest::newRow("slider closes style") << QStringList{"style", "d1"} << "slider 1";
        QTest::newRow("style closes the slider") << QStringList{"d8", "style"} << "style";
        QTest::newRow("style toggle") << QStringList{"style", "style"} << "none";
        // Choosing any tool, even the current one, closes whichever pop-up is open, and a slider
        // can be opened again afterwards.
        QTest::newRow("tool closes the slider") << QStringList{"d2", "tool3"} << "none";
        QTest::newRow("same tool closes the slider") << QStringList{"tool6", "d2", "tool6"} << "none";
        QTest::newRow("tool closes the font list") << QStringList{"tool12", "fonts", "tool12"} << "none";
        QTest::newRow("tool closes style") << QStringList{"tool12", "style", "tool0"} << "none";
        QTest::newRow("font choice closes the list") << QStringList{"fonts", "font1"} << "none";
        QTest::newRow("style choice closes style") << QStringList{"style", "style3"} << "none";
        // Choosing a font or a style while a slider is open leaves the slider open.
        QTest::newRow("choices leave the slider open") << QStringList{"d7", "font0", "style1"} << "slider 7";
        QTest::newRow("reopens after a tool change") << QStringList{"d2", "tool3", "d2"} << "slider 2";
    }
    void transitions()
    {
        QFETCH(QStringList, actions);
        QFETCH(QString, open);
        for (const QString& action : actions)
            act(action);
        verifyOpen(open);
    }

    void clicksOnTheBarsButtons()
    {
        main().selection().SelectTool(12);
        QTest::mouseClick(&controls().CmdDropDown(7), Qt::LeftButton, {}, QPoint(8, 8));
        verifyOpen(QStringLiteral("slider 7"));
        QTest::mouseClick(&controls().CmdFont(), Qt::LeftButton, {}, QPoint(8, 8));
        verifyOpen(QStringLiteral("fonts"));
        QTest::mouseClick(&controls().CmdFontStyle(), Qt::LeftButton, {}, QPoint(8, 8));
        verifyOpen(QStringLiteral("style"));
        // A right click on the style button leaves the list open; only the following left click
        // closes it.
        QTest::mouseClick(&controls().CmdFontStyle(), Qt::RightButton, {}, QPoint(8, 8));
        verifyOpen(QStringLiteral("style"));
        QTest::mouseClick(&controls().CmdFontStyle(), Qt::LeftButton, {}, QPoint(8, 8));
        verifyOpen(QStringLiteral("none"));
    }

    void sliderPlacement_data()
    {
        QTest::addColumn<int>("index");
        QTest::addColumn<int>("buttonLeft");
        QTest::addColumn<int>("left");
        // The slider's left edge is the button's x minus 100 but never below 61: 236 gives 136,
        // while 116, 124 and 144 would give 16, 24 and 44 and are raised to 61. Its size is always
        // 133 by 29 at y = 28.
        QTest::newRow("airbrush pressure at 236") << 0 << 236 << 136;
        QTest::newRow("brighten pressure at 236") << 1 << 236 << 136;
        QTest::newRow("airbrush size at 116: bound") << 2 << 116 << 61;
        QTest::newRow("brighten size at 116: bound") << 3 << 116 << 61;
        QTest::newRow("pen width at 124: bound") << 4 << 124 << 61;
        QTest::newRow("rectangle border at 144: bound") << 5 << 144 << 61;
        QTest::newRow("ellipse border at 144: bound") << 6 << 144 << 61;
        QTest::newRow("text size at 116: bound") << 7 << 116 << 61;
        QTest::newRow("blur size at 116: bound") << 8 << 116 << 61;
    }
    void sliderPlacement()
    {
        QFETCH(int, index);
        QFETCH(int, buttonLeft);
        QFETCH(int, left);
        QCOMPARE(controls().CmdDropDown(index).x(), buttonLeft);
        controls().ClickDropDown(index);
        QCOMPARE(main().selector().geometry(), QRect(left, 28, 133, 29));
        // The slider is a child of popupHost, so its geometry is in that widget's coordinates.
        QCOMPARE(main().selector().parentWidget(), &main().popupHost());
    }

    void fontPopupPlacement()
    {
        // Tool 12 is selected before either font pop-up is opened.
        main().selection().SelectTool(12);
        controls().ShowHideFonts();
        QCOMPARE(main().fonts().pos(), QPoint(130, 26));
        controls().ShowHideFontStyle();
        QCOMPARE(main().fontStyle().pos(), QPoint(322, 26));
    }
};

QTEST_MAIN(PopupsTest)
#include "tst_popups.moc"
