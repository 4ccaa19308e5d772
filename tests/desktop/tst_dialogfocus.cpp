// The dialogs that hand the keyboard back to the main window as they close, on a desktop with
// a window manager: however they close, the keys reach the active document again, as they did
// before the dialog opened.

#include "../shell/ShellFixture.h"
#include "DesktopInput.h"

#include "colours/ColourPanel.h"
#include "document/PaintCanvas.h"
#include "document/frmPaint.h"
#include "raster/Surface.h"
#include "shell/FileCommands.h"
#include "shell/MainMenus.h"

#include <QAction>
#include <QApplication>
#include <QDialog>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QMenu>
#include <QTest>

namespace {

QAction* item(const QMenu& menu, const char* name)
{
    for (QAction* action : menu.actions())
        if (action->objectName() == QLatin1String(name))
            return action;
    qFatal("no menu item %s", name);
}

// The dialogs and how each is opened.
enum class Dialog { ImageAttributes, About, ColourPicker };

void open(frmMain& main, Dialog dialog)
{
    switch (dialog) {
    case Dialog::ImageAttributes:
        item(*main.menus().Image, "ImageSize")->trigger();
        break;
    case Dialog::About:
        item(*main.menus().Help, "AboutTarnwick")->trigger();
        break;
    case Dialog::ColourPicker:
        emit main.colours().colorBoxClicked(0);
        break;
    }
}

} // namespace

class DialogFocusTest : public QObject {
    Q_OBJECT
private slots:
    void keysReachTheDocumentAfterTheDialog_data()
    {
        QTest::addColumn<int>("dialog");
        QTest::addColumn<QString>("closingKey");
        QTest::newRow("Image Attributes, Escape") << int(Dialog::ImageAttributes) << QStringLiteral("Escape");
        QTest::newRow("Image Attributes, Enter") << int(Dialog::ImageAttributes) << QStringLiteral("Return");
        QTest::newRow("About, Enter") << int(Dialog::About) << QStringLiteral("Return");
        QTest::newRow("About, Escape") << int(Dialog::About) << QStringLiteral("Escape");
        QTest::newRow("colour picker, Escape") << int(Dialog::ColourPicker) << QStringLiteral("Escape");
        QTest::newRow("colour picker, Enter") << int(Dialog::ColourPicker) << QStringLiteral("Return");
    }

    void keysReachTheDocumentAfterTheDialog()
    {
        QFETCH(int, dialog);
        QFETCH(QString, closingKey);
        ReadyShell shell;
        frmMain& main = shell.window();
        main.showMaximized();
        QVERIFY(QTest::qWaitForWindowActive(&main));
        main.files().createDocument(QStringLiteral("Untitled"), Surface(60, 40, 0xFFFFFF), QString());
        frmPaint* document = qobject_cast<frmPaint*>(main.activeDocument()->widget());
        QTRY_VERIFY(document->PaintArea->hasFocus());
        // The keys work before the dialog.
        DesktopInput::keys(QStringLiteral("p"));
        QTRY_COMPARE(shell.state.CurrentTool, int(ToolPen));

        open(main, Dialog(dialog));
        QTRY_VERIFY(QApplication::activeWindow() && QApplication::activeWindow() != &main);
        DesktopInput::keys(closingKey);
        QTRY_COMPARE(QApplication::activeWindow(), &main);

        DesktopInput::keys(QStringLiteral("e"));
        QTRY_COMPARE(shell.state.CurrentTool, int(ToolCircle));
        QVERIFY(document->PaintArea->hasFocus());
    }
};

QTEST_MAIN(DialogFocusTest)
#include "tst_dialogfocus.moc"
