/*
 * Checks the Image Attributes command and its frmSize dialog. proportionalSide is tested on its
 * own for how it reads typed text and scales the other side. The dialog tests type into the fields
 * and press buttons, then check the document's buffer, floating selection, canvas size, dirty flag
 * and undo. Shell opens one coded document in a DocumentArea with the command and an EditCommands
 * for undo, both using the fake prompts, so refused sizes show up as recorded prompt calls.
 */
#include "CodedImage.h"
#include "DocumentArea.h"
#include "FakePlatform.h"

#include "document/AppState.h"
#include "document/PaintCanvas.h"
#include "document/frmPaint.h"
#include "shell/EditCommands.h"
#include "shell/FileCommands.h"
#include "shell/ImageSizeCommand.h"
#include "shell/frmSize.h"

#include <QCheckBox>
#include <QLabel>
#include <QLineEdit>
#include <QMainWindow>
#include <QMdiArea>
#include <QPushButton>
#include <QTest>

#include <memory>

namespace {

// A document area with one open document and the Image Attributes command.
struct Shell : DocumentArea {
    // The command and the undo commands share the area and the fake prompts, so messages from
    // either land in fake.prompts.calls.
    std::unique_ptr<ImageSizeCommand> command = std::make_unique<ImageSizeCommand>(*area, fake.prompts);
    EditCommands undo{*area, fake.prompts};
    frmPaint* paint = nullptr;

    explicit Shell(QSize size) : paint(openCoded(size)) {}

    Document& doc() { return paint->document(); }
    // Runs the command, which shows the dialog, and returns the dialog. A second opening returns
    // the same dialog, as fieldsFollowEachOther checks.
    frmSize& open()
    {
        command->ImageSize();
        return command->dialog();
    }
    // Clicks a dialog button found by its object name, such as OK or Cancel.
    void click(const char* button) { QTest::mouseClick(command->dialog().findChild<QPushButton*>(button), Qt::LeftButton); }
};

} // namespace

class TestImageSize : public QObject {
    Q_OBJECT
private slots:
    void proportionalSide_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<int>("from");
        QTest::addColumn<int>("to");
        QTest::addColumn<int>("expected"); // -1: nothing

        // The number is scaled by to/from and rounded half to even. 2 × 300 / 400 = 1.5 gives 2,
        // 398 gives 298.5 and so 298, and 200 gives 150.
        QTest::newRow("empty counts as 0") << "" << 400 << 300 << 0;
        QTest::newRow("1.5 rounds to even 2") << "2" << 400 << 300 << 2;
        QTest::newRow("398 gives 298.5, even 298") << "398" << 400 << 300 << 298;
        QTest::newRow("blanks around") << " 200 " << 400 << 300 << 150;
        // The typed text itself is also read half to even: 2.5 becomes 2, and 2 × 300 / 100 = 6.
        QTest::newRow("a number read half to even") << "2.5" << 100 << 300 << 6;
        QTest::newRow("not a number") << "12a" << 400 << 300 << -1;
        // -1 marks no value. That covers text that is not a number, a number or result past 16
        // bits (32000 × 2 = 64000), and an image side of 0.
        QTest::newRow("number beyond 16 bits") << "32768" << 400 << 300 << -1;
        QTest::newRow("answer beyond 16 bits") << "32000" << 1 << 2 << -1;
        QTest::newRow("image side 0") << "10" << 0 << 300 << -1;
    }

    void proportionalSide()
    {
        QFETCH(QString, text);
        QFETCH(int, from);
        QFETCH(int, to);
        QFETCH(int, expected);
        // value_or(-1) lets the rows with no value compare as -1.
        QCOMPARE(::proportionalSide(text, from, to).value_or(-1), expected);
    }

    // Typing into either field, with the proportions held, fills the other after each key;
    // cleared, the fields are independent, the chain is hidden, and that holds at the next
    // opening, which shows the image's size again.
    void fieldsFollowEachOther()
    {
        Shell shell(QSize(400, 300));
        frmSize& dialog = shell.open();
        QVERIFY(dialog.isVisible());
        QCOMPARE(dialog.windowModality(), Qt::WindowModal);
        QCOMPARE(dialog.txtWidth->text(), QStringLiteral("400"));
        QCOMPARE(dialog.txtHeight->text(), QStringLiteral("300"));
        QVERIFY(dialog.Check1->isChecked());

        dialog.txtWidth->selectAll();
        // Clearing the width sets the height to 0 right away, and each further key recomputes it
        // at 300/400. So 2 gives 1.5, rounded to 2; 20 gives 15; and 200 gives 150.
        QTest::keyClick(dialog.txtWidth, Qt::Key_Backspace);
        QCOMPARE(dialog.txtHeight->text(), QStringLiteral("0"));
        QStringList heights;
        for (const char key : {'2', '0', '0'}) {
            QTest::keyClick(dialog.txtWidth, key);
            heights << dialog.txtHeight->text();
        }
        QCOMPARE(heights, (QStringList{"2", "15", "150"}));
        dialog.txtHeight->selectAll();
        // Typing into height fills width the other way: 600 × 400 / 300 = 800.
        QTest::keyClicks(dialog.txtHeight, "600");
        QCOMPARE(dialog.txtWidth->text(), QStringLiteral("800"));

        // Clearing the check box hides the chain, and after that adding 1 to the width leaves the
        // height at 600.
        QTest::mouseClick(dialog.Check1, Qt::LeftButton);
        QVERIFY(!dialog.Check1->isChecked());
        QVERIFY(dialog.Constrain->isHidden());
        QTest::keyClicks(dialog.txtWidth, "1");
        QCOMPARE(dialog.txtHeight->text(), QStringLiteral("600"));

        shell.click("Cancel");
        QVERIFY(dialog.isHidden());
        // The buffer is resized to 100 by 50 behind the dialog. The next opening must show that
        // size and keep the check box cleared.
        shell.doc().Buffer.resize(100, 50);
        QCOMPARE(&shell.open(), &dialog);
        QCOMPARE(dialog.txtWidth->text(), QStringLiteral("100"));
        QCOMPARE(dialog.txtHeight->text(), QStringLiteral("50"));
        QVERIFY(!dialog.Check1->isChecked());
        QVERIFY(dialog.Constrain->isHidden());

        dialog.txtWidth->setText(QStringLiteral("30"));
        // Ticking the box again recomputes the height at once from the width: 30 × 50 / 100 = 15.
        QTest::mouseClick(dialog.Check1, Qt::LeftButton);
        QVERIFY(!dialog.Constrain->isHidden());
        QCOMPARE(dialog.txtHeight->text(), QStringLiteral("15"));
    }

    // OK stretches the old picture over the new size (nearest neighbour), keeps a floating
    // selection where it was, sizes the canvas for the zoom, marks the document changed
    // and closes the dialog.
    void okResizes_data()
    {
        QTest::addColumn<QSize>("size");
        QTest::addColumn<bool>("withSelection");
        QTest::newRow("doubled") << QSize(800, 600) << false;
        QTest::newRow("halved") << QSize(200, 150) << false;
        QTest::newRow("other proportions, selection shown") << QSize(123, 457) << true;
    }

    void okResizes()
    {
        QFETCH(QSize, size);
        QFETCH(bool, withSelection);
        Shell shell(QSize(400, 300));
        Document& doc = shell.doc();
        // Zoom 200 doubles the canvas, so its expected size is twice the new size plus 2 in each
        // dimension.
        doc.setZoomFactor(200);
        const QRect selection(10, 20, 30, 40);
        if (withSelection) {
            doc.BufferSelected.takePixels(Surface(selection.width(), selection.height(), 0x00FF00));
            doc.BufferSelected.Left = selection.left();
            doc.BufferSelected.Top = selection.top();
            doc.SelectArea.Visible = true;
            doc.RenderView();
        }
        // Pixel d of the new picture shows pixel floor((d + 0.5) * old / new) of the old one.
        const QImage old = doc.Buffer.image().copy();
        // Worked through the formula above: halving 400 to 200, new x 0 takes old x (1 × 400) /
        // 400 = 1. Doubling to 800, new x 0 and 1 both take old x 0, and new x 2 takes old x 1.
        QImage expected(size, QImage::Format_RGB32);
        for (int y = 0; y < size.height(); ++y)
            for (int x = 0; x < size.width(); ++x)
                expected.setPixel(x, y, old.pixel((2 * x + 1) * 400 / (2 * size.width()),
                                                  (2 * y + 1) * 300 / (2 * size.height())));
        // The green selection is expected at its old place and size in the new picture; it is not
        // scaled with the picture.
        if (withSelection)
            for (int y = selection.top(); y <= selection.bottom(); ++y)
                for (int x = selection.left(); x <= selection.right(); ++x)
                    expected.setPixel(x, y, qRgb(0, 255, 0));

        frmSize& dialog = shell.open();
        dialog.txtWidth->setText(QString::number(size.width()));
        dialog.txtHeight->setText(QString::number(size.height()));
        shell.click("OK");

        // A valid size closes the dialog without any prompt.
        QVERIFY(dialog.isHidden());
        QVERIFY(shell.fake.prompts.calls.isEmpty());
        QCOMPARE(doc.Buffer.image(), expected);
        QCOMPARE(doc.BufferSelected.rect(), withSelection ? selection : doc.BufferSelected.rect());
        QCOMPARE(shell.paint->PaintArea->size(), size * 2 + QSize(2, 2));
        QVERIFY(doc.Dirty);
    }

    // A resize can be undone on its own: Undo brings back the size and the picture from just
    // before it (the stroke drawn before it included, a floating selection floating again),
    // a second Undo resizes again.
    void undoTakesBackAResize_data()
    {
        QTest::addColumn<double>("zoom");
        QTest::addColumn<bool>("withSelection");
        QTest::newRow("zoom 100") << 100.0 << false;
        QTest::newRow("zoom 300, selection floating") << 300.0 << true;
    }

    void undoTakesBackAResize()
    {
        QFETCH(double, zoom);
        QFETCH(bool, withSelection);
        Shell shell(QSize(400, 300));
        Document& doc = shell.doc();
        doc.setZoomFactor(zoom);
        doc.RealignZoom(0, 0);
        const int k = doc.zoomScale();
        // Image points become widget points by multiplying by the zoom scale k and adding 1 in
        // each direction.
        const auto drag = [&](int tool, QPoint from, QPoint to) {
            shell.state.CurrentTool = tool;
            QTest::mousePress(shell.paint->PaintArea, Qt::LeftButton, {}, from * k + QPoint(1, 1));
            QTest::mouseMove(shell.paint->PaintArea, to * k + QPoint(1, 1));
            QTest::mouseRelease(shell.paint->PaintArea, Qt::LeftButton, {}, to * k + QPoint(1, 1));
        };
        shell.state.SelectorSettings[4].Value = 1;
        // The pen stroke along row 5 is the change the first Undo must keep; it is checked at
        // pixel (50, 5).
        drag(ToolPen, QPoint(10, 5), QPoint(100, 5));
        // Dragging the select tool leaves a floating selection, and its rectangle is recorded to
        // compare after Undo.
        if (withSelection)
            drag(ToolSelectArea, QPoint(20, 20), QPoint(40, 30));
        const QImage stroked = doc.Buffer.image().copy();
        QCOMPARE(stroked.pixel(50, 5), qRgb(0, 0, 0));
        const QRect selection = doc.BufferSelected.rect();

        frmSize& dialog = shell.open();
        dialog.txtWidth->setText(QStringLiteral("200"));
        dialog.txtHeight->setText(QStringLiteral("150"));
        shell.click("OK");
        QCOMPARE(doc.Buffer.size(), QSize(200, 150));
        const QImage resized = doc.Buffer.image().copy();

        // Undo restores the stroked 400 by 300 buffer and the canvas at zoom k. With a selection,
        // it floats again at its old image rectangle, and at that rectangle scaled by k on screen.
        shell.undo.Undo();
        QCOMPARE(doc.Buffer.size(), QSize(400, 300));
        QVERIFY(doc.Buffer.image() == stroked);
        QCOMPARE(shell.paint->PaintArea->size(), QSize(400, 300) * k + QSize(2, 2));
        QCOMPARE(doc.selectionShown(), withSelection);
        if (withSelection) {
            QCOMPARE(doc.BufferSelected.rect(), selection);
            QCOMPARE(doc.SelectArea.rect(), QRect(selection.topLeft() * k, selection.size() * k));
        }

        // A second Undo redoes the resize, bringing back the 200 by 150 picture and canvas.
        shell.undo.Undo();
        QCOMPARE(doc.Buffer.size(), QSize(200, 150));
        QVERIFY(doc.Buffer.image() == resized);
        QCOMPARE(shell.paint->PaintArea->size(), QSize(200, 150) * k + QSize(2, 2));
    }

    // Sizes that are not whole numbers from 1 to 32000, or together more than 256 million
    // pixels, are refused with a message; the dialog stays and the image is untouched.
    // Cancel, Escape and the close box close without resizing.
    void refusedOrCancelled_data()
    {
        QTest::addColumn<QString>("width");
        QTest::addColumn<QString>("height");
        QTest::addColumn<QString>("how"); // "OK", "Cancel", "Escape", "close"
        QTest::addColumn<QString>("message"); // empty: none, dialog closes

        // Every bad side gets the same message. 16001 × 16000 = 256,016,000 passes the side check
        // but exceeds 256 million pixels.
        const QString sides = QStringLiteral("Width and height must be whole numbers from 1 to 32000.");
        QTest::newRow("zero") << "0" << "10" << "OK" << sides;
        QTest::newRow("empty") << "10" << "" << "OK" << sides;
        QTest::newRow("not a number") << "1x" << "10" << "OK" << sides;
        QTest::newRow("negative") << "-5" << "10" << "OK" << sides;
        QTest::newRow("over 32000") << "32001" << "1" << "OK" << sides;
        QTest::newRow("too many pixels") << "16001" << "16000" << "OK"
                                          << QStringLiteral("The image may have at most 256 million pixels.");
        QTest::newRow("cancel") << "800" << "600" << "Cancel" << QString();
        QTest::newRow("escape") << "800" << "600" << "Escape" << QString();
        QTest::newRow("close box") << "800" << "600" << "close" << QString();
    }

    void refusedOrCancelled()
    {
        QFETCH(QString, width);
        QFETCH(QString, height);
        QFETCH(QString, how);
        QFETCH(QString, message);
        Shell shell(QSize(40, 30));
        // The buffer is copied first so every row can check that the image is unchanged and the
        // document is not dirty.
        const QImage before = shell.doc().Buffer.image().copy();
        frmSize& dialog = shell.open();
        dialog.txtWidth->setText(width);
        dialog.txtHeight->setText(height);
        // Escape goes to the dialog and close() acts as the close box; any other value names the
        // button to click.
        if (how == QLatin1String("Escape"))
            QTest::keyClick(&dialog, Qt::Key_Escape);
        else if (how == QLatin1String("close"))
            dialog.close();
        else
            shell.click(qPrintable(how));

        QCOMPARE(shell.doc().Buffer.image(), before);
        QVERIFY(!shell.doc().Dirty);
        // The dialog stays open only when a message was expected, and then exactly one prompt has
        // been shown, titled with the command's name.
        QCOMPARE(dialog.isVisible(), !message.isEmpty());
        if (message.isEmpty()) {
            QVERIFY(shell.fake.prompts.calls.isEmpty());
        } else {
            QCOMPARE(shell.fake.prompts.calls.size(), 1);
            QCOMPARE(shell.fake.prompts.calls[0].title, QStringLiteral("Image Size..."));
            QCOMPARE(shell.fake.prompts.calls[0].text, message);
            // Rejecting closes the dialog that the refusal left open.
            dialog.reject();
        }
    }
};

QTEST_MAIN(TestImageSize)
#include "tst_imagesize.moc"
