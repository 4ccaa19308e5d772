#include "../options/OptionsFixture.h"

#include "options/ToolSelection.h"
#include "options/frmControls.h"

#include <QApplication>
#include <QLabel>
#include <QMdiSubWindow>
#include <QPlainTextEdit>
#include <QTest>

namespace {

constexpr QPoint Border(1, 1); // the canvas's 1-pixel border

} // namespace

// The text tool's box on a real desktop: where the keyboard goes when it hides.
class TextBoxTest : public QObject {
    Q_OBJECT
private:
    std::unique_ptr<StartedShell> shell_;

    frmMain& main() { return *shell_->main; }

    // A new document, active, with the text tool's box placed at image pixel (10, 5).
    frmPaint& documentWithBox()
    {
        frmPaint& paint = openDocument(*shell_);
        main().selection().SelectTool(ToolText);
        main().controls().LblFont().setText(QStringLiteral(" DejaVu Sans"));
        QTest::mouseClick(paint.PaintArea, Qt::LeftButton, {}, QPoint(10, 5) + Border);
        return paint;
    }

private slots:
    void init()
    {
        shell_ = startShell();
        main().show();
        QVERIFY(QTest::qWaitForWindowActive(&main()));
    }
    void cleanup() { shell_.reset(); }

    // However the box hides, the keyboard goes to its document's canvas and the document stays
    // the active one, so the next shortcut reaches the program: Ctrl+Z takes the print back,
    // Ctrl+A selects the picture.
    void hidingGivesTheKeyboardToTheCanvas_data()
    {
        QTest::addColumn<QString>("how");
        QTest::newRow("Apply Text") << QStringLiteral("apply");
        QTest::newRow("Cancel Text") << QStringLiteral("cancel");
        QTest::newRow("another tool") << QStringLiteral("tool");
    }
    void hidingGivesTheKeyboardToTheCanvas()
    {
        QFETCH(QString, how);
        frmPaint& first = openDocument(*shell_);
        frmPaint& paint = documentWithBox();
        QMdiSubWindow* active = main().activeDocument();
        QVERIFY(active != first.parentWidget());
        const QImage before = paint.document().Buffer.image();
        QTest::keyClicks(paint.TextInput, QStringLiteral("Hi"));
        if (how == QLatin1String("apply"))
            QTest::mouseClick(&main().controls().CmdButton(0), Qt::LeftButton);
        else if (how == QLatin1String("cancel"))
            QTest::mouseClick(&main().controls().CmdButton(1), Qt::LeftButton);
        else
            main().selection().SelectTool(ToolPen);
        QVERIFY(paint.TextInput->isHidden());

        QCOMPARE(QApplication::focusWidget(), static_cast<QWidget*>(paint.PaintArea));
        QCOMPARE(main().activeDocument(), active);
        QWindow* window = main().windowHandle();
        QTest::keyClick(window, Qt::Key_Z, Qt::ControlModifier);
        QCOMPARE(paint.document().Buffer.image(), before);
        QTest::keyClick(window, Qt::Key_A, Qt::ControlModifier);
        QVERIFY(paint.document().selectionShown());
        QVERIFY(!first.document().selectionShown());
    }
};

QTEST_MAIN(TextBoxTest)

#include "tst_textbox.moc"
