#include "OptionsFixture.h"

#include "document/TextBox.h"
#include "document/TextInputEdit.h"
#include "options/ToolSelection.h"
#include "options/frmControls.h"
#include "options/frmSelector.h"

#include <QLabel>
#include <QMdiSubWindow>
#include <QScrollBar>
#include <QTest>

namespace {
constexpr QPoint Border(1, 1); // the canvas's 1-pixel border
constexpr ColorValue Marked = 0x123456;

// The rows under each run of rows that hold dark pixels, top to bottom: under a column of
// capital letters, each line's baseline.
QList<int> inkBaselines(const QImage& image)
{
    QList<int> baselines;
    bool inLine = false;
    for (int y = 0; y < image.height(); ++y) {
        bool ink = false;
        for (int x = 0; x < image.width() && !ink; ++x)
            ink = qGray(image.pixel(x, y)) < 128;
        if (inLine && !ink)
            baselines << y;
        inLine = ink;
    }
    if (inLine)
        baselines << image.height();
    return baselines;
}
}

// The text tool in the running program: the box on the canvas, typing into it, the Apply
// Text and Cancel Text buttons and the text size slider.
class TextTypingTest : public QObject {
    Q_OBJECT
private:
    std::unique_ptr<StartedShell> shell_;
    frmControls& controls() { return shell_->main->controls(); }

    // A shown, active document at `zoom` with the text tool current and the box placed at
    // image pixel (10, 5).
    frmPaint& documentWithBox(double zoom, const QString& font = QStringLiteral("DejaVu Sans"),
                              const Surface& picture = Surface(40, 30))
    {
        frmPaint& paint = *shell_->main->files().createDocument(QStringLiteral("Picture"), picture, QString());
        shell_->main->show();
        (void)QTest::qWaitForWindowActive(shell_->main.get()); // the focus checks say whether it worked
        paint.document().setZoomFactor(zoom);
        paint.document().RealignZoom(0, 0);
        shell_->main->selection().SelectTool(ToolText);
        controls().LblFont().setText(QLatin1Char(' ') + font);
        const int k = paint.document().zoomScale();
        QTest::mouseClick(paint.PaintArea, Qt::LeftButton, {}, QPoint(10 * k, 5 * k) + Border);
        return paint;
    }

    void click(QWidget& button)
    {
        sendMouse(button, QEvent::MouseButtonPress, QPointF(3, 3), Qt::LeftButton, Qt::LeftButton);
        QCOMPARE(cornerOf(static_cast<SurfaceWidget&>(button)), resolved(SystemColor::ButtonShadow));
        sendMouse(button, QEvent::MouseButtonRelease, QPointF(3, 3), Qt::LeftButton, Qt::NoButton);
        QCOMPARE(cornerOf(static_cast<SurfaceWidget&>(button)), resolved(SystemColor::Highlight3D));
    }

private slots:
    void init() { shell_ = startShell(); }
    void cleanup() { shell_.reset(); }

    // Letters type into the box instead of choosing tools; the box grows with the text, shows
    // it at the pixel size the image prints it at times the zoom, and keeps the keyboard.
    void typingGrowsTheBox_data()
    {
        QTest::addColumn<double>("zoom");
        QTest::addColumn<QString>("font");
        QTest::newRow("100 %") << 100.0 << QStringLiteral("DejaVu Sans");
        QTest::newRow("300 %") << 300.0 << QStringLiteral("DejaVu Sans");
        QTest::newRow("font with leading") << 100.0 << QStringLiteral("C059");
    }
    void typingGrowsTheBox()
    {
        QFETCH(double, zoom);
        QFETCH(QString, font);
        frmPaint& paint = documentWithBox(zoom, font);
        TextInputEdit& box = *paint.TextInput;
        const int k = paint.document().zoomScale();
        QVERIFY(box.isVisible());
        QVERIFY(box.hasFocus());
        QCOMPARE(box.pos(), QPoint(10 * k, 5 * k) + Border);
        QCOMPARE(paint.document().Buffer.Font.name, font);

        QTest::keyClicks(&box, QStringLiteral("pen"));
        QTest::keyClick(&box, Qt::Key_Return);
        QTest::keyClicks(&box, QStringLiteral("b"));
        QCOMPARE(shell_->state.CurrentTool, int(ToolText));
        QCOMPARE(paint.document().TextInput.Text, QStringLiteral("pen\nb"));
        const SurfaceFont shown = textInputFont(paint.document().Buffer.Font, zoom);
        const QSize measured = lblTextSize(QStringLiteral("pen\nb"), shown);
        QCOMPARE(box.width(), measured.width());
        QVERIFY(box.height() >= measured.height());
        QVERIFY(box.height() <= measured.height() + 6);
        QCOMPARE(box.verticalScrollBar()->value(), 0); // both lines in sight
        QCOMPARE(box.horizontalScrollBar()->value(), 0);
        const double pixels = box.font().pointSizeF() * box.logicalDpiY() / 72;
        QVERIFY(qAbs(pixels - 10 * 96.0 / 72 * k) < 1e-9);
    }

    // The box lays its lines out as Apply Text prints them: each line's baseline lies where
    // the printed line's lands on the canvas, in fonts with and without extra line spacing.
    void boxLinesLieWherePrinted_data()
    {
        QTest::addColumn<double>("zoom");
        QTest::addColumn<QString>("font");
        QTest::addColumn<int>("size");
        QTest::newRow("start-up font, 100 %") << 100.0 << QStringLiteral("C059 [UKWN]") << 10;
        QTest::newRow("start-up font, 200 %") << 200.0 << QStringLiteral("C059 [UKWN]") << 10;
        QTest::newRow("start-up font, 300 %, 17") << 300.0 << QStringLiteral("C059 [UKWN]") << 17;
        QTest::newRow("Nimbus Sans, 400 %") << 400.0 << QStringLiteral("Nimbus Sans") << 10;
        QTest::newRow("DejaVu Sans, 100 %") << 100.0 << QStringLiteral("DejaVu Sans") << 10;
        QTest::newRow("DejaVu Sans, 300 %, 23") << 300.0 << QStringLiteral("DejaVu Sans") << 23;
    }
    void boxLinesLieWherePrinted()
    {
        QFETCH(double, zoom);
        QFETCH(QString, font);
        QFETCH(int, size);
        shell_->state.SelectorSettings[7].Value = size;
        frmPaint& paint = documentWithBox(zoom, font, Surface(40, 20 + 10 * size, 0xFFFFFF));
        for (int line = 0; line < 4; ++line) {
            if (line > 0)
                QTest::keyClick(paint.TextInput, Qt::Key_Return);
            QTest::keyClicks(paint.TextInput, QStringLiteral("H"));
        }
        paint.TextInput->clearFocus(); // no text cursor in the picture of the box
        const QList<int> shown = inkBaselines(paint.TextInput->grab().toImage());
        click(controls().CmdButton(0));
        const QList<int> printed = inkBaselines(paint.document().Buffer.image());

        QCOMPARE(printed.size(), 4);
        const int k = paint.document().zoomScale();
        QList<int> printedOnCanvas; // under the box's top, canvas pixels
        for (int row : printed)
            printedOnCanvas << k * (row - 5);
        QCOMPARE(shown, printedOnCanvas);
    }

    // A zoom while the box is shown keeps it on the same image pixel, its text scaled along.
    void zoomKeepsTheBoxOnItsPixel()
    {
        frmPaint& paint = documentWithBox(100);
        QTest::keyClicks(paint.TextInput, QStringLiteral("ab"));
        const QSize before = paint.TextInput->size();
        paint.document().setZoomFactor(300);
        paint.document().RealignZoom(0, 0);
        QCOMPARE(paint.TextInput->pos(), QPoint(30, 15) + Border);
        QVERIFY(paint.TextInput->width() >= 3 * before.width() - 3);
        QVERIFY(paint.TextInput->width() <= 3 * before.width() + 3);
    }

    // Editing keys act on the box's text, not on the image: Ctrl+Z undoes the typing and
    // leaves the image as it is.
    void editingKeysStayInTheBox()
    {
        frmPaint& paint = documentWithBox(100);
        paint.document().Buffer.SetPixelV(0, 0, Marked); // the image undo would take this back
        QTest::keyClicks(paint.TextInput, QStringLiteral("ab"));
        QTest::keyClick(paint.TextInput, Qt::Key_Z, Qt::ControlModifier);
        QCOMPARE(paint.document().TextInput.Text, QString());
        QCOMPARE(paint.document().Buffer.GetPixel(0, 0), Marked);
    }

    // Apply Text prints and Cancel Text drops the text; both hide the box. The buttons look
    // down while held.
    void applyAndCancel_data()
    {
        QTest::addColumn<int>("button");
        QTest::newRow("Apply Text") << 0;
        QTest::newRow("Cancel Text") << 1;
    }
    void applyAndCancel()
    {
        QFETCH(int, button);
        frmPaint& paint = documentWithBox(200);
        QTest::keyClicks(paint.TextInput, QStringLiteral("Hi"));
        const QImage before = paint.document().Buffer.image();
        click(controls().CmdButton(button));

        QCOMPARE(paint.document().Buffer.image() != before, button == 0);
        QVERIFY(paint.TextInput->isHidden());
        QCOMPARE(paint.TextInput->toPlainText(), QString());
    }

    void buttonsWithoutADocumentDoNothing()
    {
        click(controls().CmdButton(0));
        click(controls().CmdButton(1));
        QVERIFY(!shell_->main->activeDocument());
    }

    // The size slider resizes the shown box at once; choosing another tool empties it.
    void sliderAndToolChange()
    {
        frmPaint& paint = documentWithBox(200);
        QTest::keyClicks(paint.TextInput, QStringLiteral("ab"));
        const QSize before = paint.TextInput->size();
        controls().ClickDropDown(7);
        SurfaceWidget& block = shell_->main->selector().ScrollBlock();
        sendMouse(block, QEvent::MouseButtonPress, QPointF(4, 10), Qt::LeftButton, Qt::LeftButton);
        sendMouse(block, QEvent::MouseMove, QPointF(40, 10), Qt::NoButton, Qt::LeftButton);
        sendMouse(block, QEvent::MouseButtonRelease, QPointF(40, 10), Qt::LeftButton, Qt::NoButton);

        const SurfaceFont shown = textInputFont(paint.document().Buffer.Font, 200);
        QVERIFY(shown.size > 20);
        QCOMPARE(paint.TextInput->size(), lblTextSize(QStringLiteral("ab"), shown));
        QVERIFY(paint.TextInput->width() > before.width());

        shell_->main->selection().SelectTool(ToolPen);
        QVERIFY(paint.TextInput->isHidden());
        QCOMPARE(paint.document().TextInput.Text, QString());
    }
};

QTEST_MAIN(TextTypingTest)
#include "tst_texttyping.moc"
