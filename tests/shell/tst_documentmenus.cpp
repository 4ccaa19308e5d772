#include "ShellFixture.h"

#include "document/PaintCanvas.h"
#include "document/frmPaint.h"
#include "shell/ActiveDocument.h"
#include "shell/FileCommands.h"
#include "shell/MainMenus.h"
#include "shell/frmNew.h"

#include <QAction>
#include <QMdiArea>
#include <QMenu>
#include <QTest>

namespace {

// Caption and shortcut of each item, "-" for a separator.
QStringList itemsOf(const QMenu& menu)
{
    QStringList items;
    for (const QAction* action : menu.actions())
        items << (action->isSeparator() ? QStringLiteral("-")
                                        : action->text() + QLatin1Char('|') + action->shortcut().toString());
    return items;
}

QAction* item(const QMenu& menu, const QString& name)
{
    return menu.findChild<QAction*>(name);
}

struct Started : StartedShell {
    Started()
    {
        fake.makeFolder(QStringLiteral("filters"));
        writeSwatches("255 Red\r\n");
        start();
    }
    frmMain& window() { return *main; }
};

} // namespace

class TestDocumentMenus : public QObject {
    Q_OBJECT
private slots:
    void fileAndEditItems()
    {
        Started shell;
        const MainMenus& menus = shell.window().menus();
        const QStringList file{"&New...|Ctrl+N", "&Open...|Ctrl+O", "-", "&Save...|Ctrl+S", "Save &As...|Ctrl+D",
                               "Print|", "-", "&Close|Ctrl+W", "-", "E&xit|Ctrl+Q"};
        QCOMPARE(itemsOf(*menus.File), file);
        QCOMPARE(itemsOf(*menus.Edit).value(0), QStringLiteral("&Undo|Ctrl+Z"));
        QVERIFY(menus.Edit->menuAction()->isVisible());
    }

    // New from the menu, a letter key on the new document, Undo, then Exit asks about it.
    void mainRoad()
    {
        Started shell;
        frmMain& main = shell.window();
        item(*main.menus().File, QStringLiteral("NewImage"))->trigger();
        frmNew& dialog = main.files().newImageDialog();
        QVERIFY(dialog.isVisible());
        QCOMPARE(dialog.parentWidget(), &main);
        dialog.accept();

        frmPaint* paint = ActiveDocument(main.documentArea());
        QVERIFY(paint);
        QCOMPARE(paint->windowTitle(), QStringLiteral("Untitled - 100%"));
        QTest::keyClick(paint->PaintArea, Qt::Key_E);
        QCOMPARE(shell.state.CurrentTool, int(ToolCircle));

        Document& doc = paint->document();
        doc.TakeUndoSnapshot();
        doc.Buffer.SetPixelV(0, 0, 0x000000);
        item(*main.menus().Edit, QStringLiteral("Undo"))->trigger();
        QCOMPARE(doc.Buffer.GetPixel(0, 0), 0xFFFFFF);
        QVERIFY(doc.Dirty);

        shell.fake.prompts.answers = {PromptAnswer::Cancelled};
        QVERIFY(!main.close());
        QCOMPARE(shell.programEnds, 0);
        shell.fake.prompts.answers = {PromptAnswer::No};
        main.menus().Exit->trigger();
        QCOMPARE(shell.programEnds, 1);
        QCOMPARE(shell.fake.prompts.calls.size(), 2);
    }
};

QTEST_MAIN(TestDocumentMenus)
#include "tst_documentmenus.moc"
