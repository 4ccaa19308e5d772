// The dialogs that hand the keyboard back to the main window as they close, on a desktop with
// a window manager: however they close, the keys reach the active document again, as they did
// before the dialog opened.

#include "../shell/ShellFixture.h"
#include "DesktopInput.h"

#include "colours/ColourPanel.h"
#include "document/PaintCanvas.h"
#include "document/TextInputEdit.h"
#include "document/frmPaint.h"
#include "raster/Surface.h"
#include "shell/FileCommands.h"
#include "shell/MainMenus.h"
#include "options/ToolSelection.h"
#include "options/frmControls.h"

#include <QAction>
#include <QApplication>
#include <QDialog>
#include <QLabel>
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

// The main window, maximised and active, with one new document.
struct OneDocument {
    OneDocument()
    {
        main.showMaximized();
        if (!QTest::qWaitForWindowActive(&main))
            qWarning("the main window did not become active");
        main.files().createDocument(QStringLiteral("Untitled"), Surface(60, 40, 0xFFFFFF), QString());
        document = qobject_cast<frmPaint*>(main.activeDocument()->widget());
    }

    ReadyShell shell;
    frmMain& main = shell.window();
    frmPaint* document = nullptr;
};

// Opens the dialog, waits for it to take the keyboard and closes it with the key.
void openAndCloseByKey(frmMain& main, Dialog dialog, const QString& closingKey)
{
    open(main, dialog);
    QTRY_VERIFY(QApplication::activeWindow() && QApplication::activeWindow() != &main);
    DesktopInput::keys(closingKey);
    QTRY_COMPARE(QApplication::activeWindow(), &main);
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
        OneDocument one;
        QTRY_VERIFY(one.document->PaintArea->hasFocus());
        // The keys work before the dialog.
        DesktopInput::keys(QStringLiteral("p"));
        QTRY_COMPARE(one.shell.state.CurrentTool, int(ToolPen));

        openAndCloseByKey(one.main, Dialog(dialog), closingKey);

        DesktopInput::keys(QStringLiteral("e"));
        QTRY_COMPARE(one.shell.state.CurrentTool, int(ToolCircle));
        QVERIFY(one.document->PaintArea->hasFocus());
    }

    // Typing in the text tool's box goes on in the box after a dialog.
    void typingGoesOnInTheTextBox()
    {
        OneDocument one;
        one.main.selection().SelectTool(ToolText);
        one.main.controls().LblFont().setText(QStringLiteral(" DejaVu Sans"));
        QTest::mouseClick(one.document->PaintArea, Qt::LeftButton, {}, QPoint(10, 5));
        QTRY_VERIFY(one.document->TextInput->hasFocus());
        DesktopInput::keys(QStringLiteral("a"));
        QTRY_COMPARE(one.document->TextInput->toPlainText(), QStringLiteral("a"));

        openAndCloseByKey(one.main, Dialog::ImageAttributes, QStringLiteral("Escape"));

        DesktopInput::keys(QStringLiteral("b"));
        QTRY_COMPARE(one.document->TextInput->toPlainText(), QStringLiteral("ab"));
        QCOMPARE(one.shell.state.CurrentTool, int(ToolText));
    }
};

QTEST_MAIN(DialogFocusTest)
#include "tst_dialogfocus.moc"
