/*
 * Exercises the main window's menus and a document it creates. It checks the File and Edit items
 * with their shortcuts, then a whole pass from New through a tool key, Undo and Exit with its
 * question. It also checks that the canvas reports the pointer position and the zoom back to the
 * main window. A ready shell supplies the window, the state, the platform fake and a count of
 * program ends.
 */
#include "MenuItems.h"
#include "ShellFixture.h"

#include "document/PaintCanvas.h"
#include "options/frmControls.h"
#include "document/frmPaint.h"
#include "shell/ActiveDocument.h"
#include "shell/FileCommands.h"
#include "shell/MainMenus.h"
#include "shell/frmNew.h"

#include <QAction>
#include <QLabel>
#include <QMdiArea>
#include <QMenu>
#include <QTest>

namespace {

QAction* item(const QMenu& menu, const QString& name)
{
    // Looks the action up by object name among the menu's children, not by its shown text.
    return menu.findChild<QAction*>(name);
}

} // namespace

class TestDocumentMenus : public QObject {
    Q_OBJECT
private slots:
    void fileAndEditItems()
    {
        ReadyShell shell;
        const MainMenus& menus = shell.window().menus();
        // Each entry is the item's text and shortcut joined by a bar, with "-" for a separator and
        // nothing after the bar where there is no shortcut.
        const QStringList file{"&New...|Ctrl+N", "&Open...|Ctrl+O", "-", "&Save...|Ctrl+S", "Save &As...|Ctrl+D",
                               "Print|", "-", "&Close|Ctrl+W", "-", "E&xit|Ctrl+Q"};
        QCOMPARE(itemsOf(*menus.File), file);
        QCOMPARE(itemsOf(*menus.Edit).value(0), QStringLiteral("&Undo|Ctrl+Z"));
        QVERIFY(menus.Edit->menuAction()->isVisible());
    }

    // New from the menu, a letter key on the new document, Undo, then Exit asks about it.
    void mainRoad()
    {
        ReadyShell shell;
        frmMain& main = shell.window();
        item(*main.menus().File, QStringLiteral("NewImage"))->trigger();
        frmNew& dialog = main.files().newImageDialog();
        QVERIFY(dialog.isVisible());
        QCOMPARE(dialog.parentWidget(), &main);
        // Accepting with the dialog's default fields makes the document.
        dialog.accept();

        frmPaint* paint = ActiveDocument(main.documentArea());
        QVERIFY(paint);
        QCOMPARE(paint->windowTitle(), QStringLiteral("Untitled - 100%"));
        // A letter key on the canvas picks a tool: E gives the circle.
        QTest::keyClick(paint->PaintArea, Qt::Key_E);
        QCOMPARE(shell.state.CurrentTool, int(ToolCircle));

        Document& doc = paint->document();
        doc.TakeUndoSnapshot();
        doc.Buffer.SetPixelV(0, 0, 0x000000);
        item(*main.menus().Edit, QStringLiteral("Undo"))->trigger();
        QCOMPARE(doc.Buffer.GetPixel(0, 0), 0xFFFFFF);
        // Undo brings back the white pixel but leaves the document marked changed, so closing
        // still has something to ask about.
        QVERIFY(doc.Dirty);

        shell.fake.prompts.answers = {PromptAnswer::Cancelled};
        // Cancelled on the change question refuses the close, so the program does not end.
        QVERIFY(!main.close());
        QCOMPARE(shell.programEnds, 0);
        shell.fake.prompts.answers = {PromptAnswer::No};
        main.menus().Exit->trigger();
        // No discards the change and Exit ends the program once. There are two questions in all,
        // one for each attempt.
        QCOMPARE(shell.programEnds, 1);
        QCOMPARE(shell.fake.prompts.calls.size(), 2);
    }

    // The canvas of a document made by the main window reports to the main window's
    // read-outs and the magnifier bar, and the pen draws where the pointer is.
    void canvasReportsToTheMainWindow()
    {
        ReadyShell shell;
        frmMain& main = shell.window();
        item(*main.menus().File, QStringLiteral("NewImage"))->trigger();
        main.files().newImageDialog().accept();
        frmPaint* paint = ActiveDocument(main.documentArea());
        QVERIFY(paint);
        QTest::keyClick(paint->PaintArea, Qt::Key_P);
        QCOMPARE(shell.state.CurrentTool, int(ToolPen));

        const QPoint border(1, 1); // the canvas's 1-pixel border
        QTest::mousePress(paint->PaintArea, Qt::LeftButton, {}, QPoint(11, 5) + border);
        QTest::mouseMove(paint->PaintArea, QPoint(30, 20) + border);
        // The read-out shows canvas coordinates with the border taken off, so widget point (31,
        // 21) reads "30, 20".
        QCOMPARE(main.lblCoords().text(), QStringLiteral("30, 20"));
        QTest::mouseRelease(paint->PaintArea, Qt::LeftButton, {}, QPoint(30, 20) + border);
        QCOMPARE(paint->document().Buffer.GetPixel(11, 5), 0x000000);
        // The pen marks both the press point and the release point.
        QCOMPARE(paint->document().Buffer.GetPixel(30, 20), 0x000000);
        QVERIFY(paint->document().Dirty);

        QTest::keyClick(paint->PaintArea, Qt::Key_Z); // the magnifier
        QCOMPARE(shell.state.CurrentTool, int(ToolMagnifying));
        QTest::mouseClick(paint->PaintArea, Qt::LeftButton, {}, QPoint(50, 50) + border);
        // One magnifier click doubles the zoom from 100 to 200, and the magnifier bar shows the
        // same value.
        QCOMPARE(paint->document().GetZoomFactor(), 200.0);
        QCOMPARE(main.controls().lblZoom().text(), QStringLiteral("200 %"));
    }
};

QTEST_MAIN(TestDocumentMenus)
#include "tst_documentmenus.moc"
