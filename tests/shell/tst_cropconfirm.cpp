/*
 * Drives a crop through a real main window and its platform fake, checking that the crop tool asks
 * for confirmation through the fake's prompts and cuts the image only when the answer is Yes.
 * Mouse events are built by hand and sent straight to the canvas widget, with canvas coordinates
 * shifted past its border.
 */
#include "FakePlatform.h"

#include "document/PaintCanvas.h"
#include "document/frmPaint.h"
#include "shell/FileCommands.h"
#include "shell/frmMain.h"

#include <QApplication>
#include <QMouseEvent>
#include <QTest>

namespace {

void send(frmPaint& paint, QEvent::Type type, QPoint canvas, Qt::MouseButtons held)
{
    // Canvas point (5, 5) becomes widget point (5 + BorderWidth, 5 + BorderWidth), so the tool
    // sees the pixel the test names.
    const QPointF at = QPointF(canvas) + QPointF(PaintCanvas::BorderWidth, PaintCanvas::BorderWidth);
    // A move carries no changing button, only the held ones; a press or release names the left
    // button.
    const Qt::MouseButton button = type == QEvent::MouseMove ? Qt::NoButton : Qt::LeftButton;
    QMouseEvent event(type, at, paint.PaintArea->mapToGlobal(at), button, held, Qt::NoModifier);
    QApplication::sendEvent(paint.PaintArea, &event);
}

void dragOn(frmPaint& paint, QPoint from, QPoint to)
{
    send(paint, QEvent::MouseButtonPress, from, Qt::LeftButton);
    send(paint, QEvent::MouseMove, to, Qt::LeftButton);
    send(paint, QEvent::MouseButtonRelease, to, Qt::NoButton);
}

} // namespace

class TestCropConfirm : public QObject {
    Q_OBJECT
private slots:
    // In the main window the crop asks through the program's message boxes: No keeps the
    // image, Yes cuts it.
    void cropAsksThroughTheMainWindow()
    {
        FakePlatform fake;
        AppState state;
        frmMain main(state, fake.platform());
        main.show();
        frmPaint* paint = main.files().createDocument(QStringLiteral("a"), Surface(60, 40, 0xFFFFFF), QString());
        QTest::keyClick(paint->PaintArea, Qt::Key_R);
        QCOMPARE(state.CurrentTool, int(ToolCrop));

        // The answers are taken in order: the first drag gets No, the second Yes.
        fake.prompts.answers = {PromptAnswer::No, PromptAnswer::Yes};
        dragOn(*paint, {5, 5}, {25, 15});
        QCOMPARE(fake.prompts.calls.size(), 1);
        QCOMPARE(fake.prompts.calls[0].kind, FakePrompts::Kind::YesNoWarning);
        QCOMPARE(fake.prompts.calls[0].title, QStringLiteral("Crop?"));
        QCOMPARE(fake.prompts.calls[0].text, QStringLiteral("Are you sure you wish to crop?"));
        QCOMPARE(paint->document().Buffer.size(), QSize(60, 40));

        dragOn(*paint, {5, 5}, {25, 15});
        // Dragging from (5, 5) to (25, 15) keeps a 20 by 10 piece.
        QCOMPARE(paint->document().Buffer.size(), QSize(20, 10));
        // The widget is the 20 by 10 picture plus one border pixel on each side.
        QCOMPARE(paint->PaintArea->size(), QSize(22, 12));
    }
};

QTEST_MAIN(TestCropConfirm)
#include "tst_cropconfirm.moc"
