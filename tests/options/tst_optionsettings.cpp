/*
 * Checks the option sliders that drop down from the drawing bars: each SelectorSettings entry's
 * range and starting value, the value label and caption beside its button, where the scroll block
 * sits for a value, how dragging the block writes the value back, and the guards against bad
 * indexes and empty ranges. Each test starts a fresh shell in init and drops it in cleanup, so
 * settings changed by one test never reach the next. The block travels from x = 4 at Min to x =
 * 120 at Max, 116 pixels, and most expected numbers follow from that.
 */
#include "OptionsFixture.h"

#include "document/AppState.h"
#include "document/TextInputEdit.h"
#include "options/frmControls.h"
#include "options/frmSelector.h"

#include <QLabel>
#include <QTest>

class OptionSettingsTest : public QObject {
    Q_OBJECT
private:
    std::unique_ptr<StartedShell> shell_;

    frmControls& controls() { return shell_->main->controls(); }
    frmSelector& selector() { return shell_->main->selector(); }
    SurfaceWidget& block() { return selector().ScrollBlock(); }

    // The caption nearest to the left of a control on its bar.
    static QString captionBefore(const QWidget& control)
    {
        // Only unnamed labels that are direct children of the control's bar count; of those left
        // of the control, the one with the largest x wins, and an empty string comes back if none
        // qualifies.
        const QLabel* nearest = nullptr;
        for (const QLabel* label : control.parentWidget()->findChildren<QLabel*>(Qt::FindDirectChildrenOnly)) {
            if (label->objectName().isEmpty() && label->x() < control.x() && (!nearest || label->x() > nearest->x()))
                nearest = label;
        }
        return nearest ? nearest->text() : QString();
    }

    // Grabs the block at x = 4 inside it with `button`, moves the pointer by each step in
    // turn and lets go.
    void drag(Qt::MouseButton button, const QList<int>& steps)
    {
        // The press fixes a grab point 4 pixels into the block. Each move is given in the block's
        // own coordinates, so the block shifts by the step from wherever it sits now, not from
        // where it started.
        sendMouse(block(), QEvent::MouseButtonPress, QPointF(4, 10), button, button);
        for (int step : steps)
            sendMouse(block(), QEvent::MouseMove, QPointF(4 + step, 10), Qt::NoButton, button);
        // The release reports no buttons still held, which ends the drag before the next call.
        sendMouse(block(), QEvent::MouseButtonRelease, QPointF(4, 10), button, Qt::NoButton);
    }

private slots:
    void init() { shell_ = startShell(); }
    void cleanup() { shell_.reset(); }

    void defaults_data()
    {
        QTest::addColumn<int>("index");
        QTest::addColumn<int>("bar");
        QTest::addColumn<QString>("caption");
        QTest::addColumn<int>("min");
        QTest::addColumn<int>("max");
        QTest::addColumn<double>("value");
        QTest::addColumn<QString>("label");
        // Each row pairs a setting index with the bar it lives on; labels end in a space and show
        // percent for pressure and pixel for sizes.
        QTest::newRow("0 airbrush pressure") << 0 << 6 << "Pressure:" << 0 << 100 << 50.0 << "50 % ";
        QTest::newRow("1 brighten pressure") << 1 << 11 << "Pressure:" << 0 << 100 << 50.0 << "50 % ";
        QTest::newRow("2 airbrush size") << 2 << 6 << "Size:" << 1 << 100 << 10.0 << "10 pixel ";
        QTest::newRow("3 brighten size") << 3 << 11 << "Size:" << 1 << 100 << 10.0 << "10 pixel ";
        QTest::newRow("4 pen width") << 4 << 1 << "Brush:" << 1 << 100 << 1.0 << "1 pixel ";
        QTest::newRow("5 rectangle border") << 5 << 9 << "Bordersize:" << 1 << 100 << 1.0 << "1 pixel ";
        QTest::newRow("6 ellipse border") << 6 << 10 << "Bordersize:" << 1 << 100 << 1.0 << "1 pixel ";
        QTest::newRow("7 text size") << 7 << 12 << "Size:" << 1 << 100 << 10.0 << "10 pixel ";
        QTest::newRow("8 blur size") << 8 << 13 << "Size:" << 1 << 100 << 10.0 << "10 pixel ";
    }
    void defaults()
    {
        QFETCH(int, index);
        QFETCH(int, bar);
        QFETCH(QString, caption);
        QFETCH(int, min);
        QFETCH(int, max);
        QFETCH(double, value);
        QFETCH(QString, label);
        const SelectorSetting& setting = shell_->state.SelectorSettings[index];
        QCOMPARE(setting.Min, min);
        QCOMPARE(setting.Max, max);
        QCOMPARE(setting.Value, value);
        QLabel& valueLabel = controls().lblSelector(index);
        QCOMPARE(valueLabel.text(), label);
        QCOMPARE(valueLabel.parentWidget(), &controls().DrawToolbar(bar));
        QCOMPARE(captionBefore(valueLabel), caption);
        QCOMPARE(controls().CmdDropDown(index).parentWidget(), &controls().DrawToolbar(bar));
        // The drop-down button starts 3 pixels right of the value label's right edge.
        QCOMPARE(controls().CmdDropDown(index).x(), valueLabel.x() + valueLabel.width() + 3);
    }

    void unusedEntriesStayZero()
    {
        // Entries 9 and 10 exist in SelectorSettings but no slider sets them, so their range and
        // value stay zero.
        for (int i : {9, 10}) {
            const SelectorSetting& setting = shell_->state.SelectorSettings[i];
            QCOMPARE(setting.Min, 0);
            QCOMPARE(setting.Max, 0);
            QCOMPARE(setting.Value, 0.0);
        }
    }

    void blockPlace_data()
    {
        QTest::addColumn<int>("min");
        QTest::addColumn<int>("max");
        QTest::addColumn<double>("value");
        QTest::addColumn<int>("left");
        // Block x is 4 + (Value - Min) / (Max - Min) * 116, then rounded: 50.5 of 1..100 gives 4 +
        // 58 = 62, and 10 gives 4 + 10.545, about 14.55, which becomes 15.
        QTest::newRow("at Min") << 1 << 100 << 1.0 << 4;
        QTest::newRow("at Max") << 1 << 100 << 100.0 << 120;
        QTest::newRow("pressure at 0") << 0 << 100 << 0.0 << 4;
        QTest::newRow("pressure at 100") << 0 << 100 << 100.0 << 120;
        QTest::newRow("50.5 of 1..100") << 1 << 100 << 50.5 << 62;
        QTest::newRow("10 of 1..100: 14.55") << 1 << 100 << 10.0 << 15;
        // With 0..232 each unit is half a pixel, so 1 gives 4.5 and 3 gives 5.5; these land on 4
        // and 6, the even neighbours.
        QTest::newRow("half pixel, down to even") << 0 << 232 << 1.0 << 4;
        QTest::newRow("half pixel, up to even") << 0 << 232 << 3.0 << 6;
    }
    void blockPlace()
    {
        QFETCH(int, min);
        QFETCH(int, max);
        QFETCH(double, value);
        QFETCH(int, left);
        SelectorSetting& setting = shell_->state.SelectorSettings[5];
        setting = SelectorSetting{min, max, value};
        controls().ClickDropDown(5);
        QVERIFY(selector().isVisible());
        QCOMPARE(block().x(), left);
        QCOMPARE(block().y(), 4);
        QCOMPARE(setting.Value, value); // opening reads, never writes
    }

    void dragReadsTheValueBackUnrounded()
    {
        SelectorSetting& setting = shell_->state.SelectorSettings[2];
        controls().ClickDropDown(2);
        QCOMPARE(block().x(), 15); // 10 of 1..100
        drag(Qt::LeftButton, {62 - 15});
        QCOMPARE(block().x(), 62);
        // The value is read back as (x - 4) / 116 * (Max - Min) + Min, so x = 62 gives 58 / 116 *
        // 99 + 1 = 50.5 with no rounding, while the label shows 50.
        QCOMPARE(setting.Value, 50.5);
        QCOMPARE(controls().lblSelector(2).text(), QStringLiteral("50 pixel "));

        // Reopening places the block by the unrounded value.
        controls().ClickDropDown(2);
        // The second click on the same drop-down closes the slider; moving the hidden block by
        // hand shows that reopening recomputes its place from the stored 50.5.
        QVERIFY(!selector().isVisible());
        block().move(4, 4);
        controls().ClickDropDown(2);
        QCOMPARE(block().x(), 62);
        QCOMPARE(controls().lblSelector(2).text(), QStringLiteral("50 pixel "));
    }

    void dragStopsAtTheEnds_data()
    {
        QTest::addColumn<int>("index");
        QTest::addColumn<QList<int>>("steps");
        QTest::addColumn<int>("left");
        QTest::addColumn<double>("value");
        QTest::addColumn<QString>("label");
        // Index 0 starts at x = 62 and index 2 at x = 15. A step of 300 pins the block at 120,
        // then -10 moves it from there to 110, giving 106 / 116 * 99 + 1, about 91.47, shown as
        // 91; -11 from 15 lands exactly on 4.
        QTest::newRow("far right") << 0 << QList<int>{500} << 120 << 100.0 << "100 % ";
        QTest::newRow("far left") << 0 << QList<int>{-500} << 4 << 0.0 << "0 % ";
        QTest::newRow("past the right end and back") << 2 << QList<int>{300, -10} << 110 << (106.0 / 116 * 99 + 1) << "91 pixel ";
        QTest::newRow("exactly to the left end") << 2 << QList<int>{-11} << 4 << 1.0 << "1 pixel ";
        QTest::newRow("one short of the right end") << 2 << QList<int>{104} << 119 << (115.0 / 116 * 99 + 1)
                                                     << "99 pixel ";
    }
    void dragStopsAtTheEnds()
    {
        QFETCH(int, index);
        QFETCH(QList<int>, steps);
        QFETCH(int, left);
        QFETCH(double, value);
        QFETCH(QString, label);
        controls().ClickDropDown(index);
        drag(Qt::LeftButton, steps);
        QCOMPARE(block().x(), left);
        QCOMPARE(shell_->state.SelectorSettings[index].Value, value);
        QCOMPARE(controls().lblSelector(index).text(), label);
    }

    void anyButtonDragsButOnlyWhileHeld()
    {
        controls().ClickDropDown(0);
        // Pressure 50 of 0..100 starts at 4 + 58 = 62; the right button's step of 20 gives 82,
        // which reads back as 78 / 116 * 100.
        QCOMPARE(block().x(), 62);
        drag(Qt::RightButton, {20});
        QCOMPARE(block().x(), 82);
        QCOMPARE(shell_->state.SelectorSettings[0].Value, 78.0 / 116 * 100);
        drag(Qt::MiddleButton, {-40});
        QCOMPARE(block().x(), 42);

        // After the release, moves leave the block where it is.
        sendMouse(block(), QEvent::MouseMove, QPointF(30, 10), Qt::NoButton, Qt::NoButton);
        QCOMPARE(block().x(), 42);
    }

    void textSizeGoesToTheActiveDocument()
    {
        // Without a document only the setting and its label change.
        controls().ClickDropDown(7);
        // Text size starts at x = 15; ten pixels on gives 21 / 116 * 99 + 1, about 18.92, shown as
        // 19.
        drag(Qt::LeftButton, {10});
        QCOMPARE(controls().lblSelector(7).text(), QStringLiteral("19 pixel "));

        frmPaint& paint = openDocument(*shell_);
        paint.document().setZoomFactor(300);
        const double before = paint.document().Buffer.Font.size;
        controls().ClickDropDown(2);
        drag(Qt::LeftButton, {10});
        // Dragging the airbrush size slider leaves the document's font alone.
        QCOMPARE(paint.document().Buffer.Font.size, before);

        controls().ClickDropDown(7);
        // The earlier drag left the text size near 18.92, so the block reopens at x = 25.
        QCOMPARE(block().x(), 25);
        drag(Qt::LeftButton, {62 - 25});
        QCOMPARE(shell_->state.SelectorSettings[7].Value, 50.5);
        QCOMPARE(paint.document().Buffer.Font.size, 50.5);
        // At zoom 300 the box's font is the document size times 3: 50.5 * 3 = 151.5.
        QCOMPARE(paint.TextInput->font().pointSizeF(), 151.5);

        // Every move goes through, also one that leaves the block in place.
        paint.document().Buffer.Font.size = 1;
        drag(Qt::RightButton, {0});
        QCOMPARE(paint.document().Buffer.Font.size, 50.5);
    }

    void guardsIgnoreBadIndexesAndEmptyRanges()
    {
        // Neither -1 nor the all-zero entries 9 and 10 opens the slider.
        for (int index : {-1, 9, 10}) {
            controls().ClickDropDown(index);
            QVERIFY(!selector().isVisible());
        }

        // A range that closes while the slider is open: the drag changes nothing.
        controls().ClickDropDown(4);
        SelectorSetting& setting = shell_->state.SelectorSettings[4];
        setting.Max = setting.Min;
        drag(Qt::LeftButton, {30});
        // The pen width keeps its default of 1 and its label is not rewritten.
        QCOMPARE(setting.Value, 1.0);
        QCOMPARE(controls().lblSelector(4).text(), QStringLiteral("1 pixel "));

        // Nor does such a slider open.
        controls().UnClickButton();
        // UnClickButton has closed the open slider, so this click is a fresh attempt to open it.
        controls().ClickDropDown(4);
        QVERIFY(!selector().isVisible());
        // The refused open also leaves the button up.
        QVERIFY(!controls().DropDownPressed[4]);
    }
};

QTEST_MAIN(OptionSettingsTest)
#include "tst_optionsettings.moc"
