// The keyboard in dialogs, on a desktop with a window manager: a dialog with fields takes what
// is typed as it opens, in its first field, and answers Return and Escape; however a dialog
// closes, the keys reach the active document again, as they did before the dialog opened.

#include "../shell/ShellFixture.h"
#include "DesktopInput.h"
#include "MenuItems.h"

#include "colours/ColourPanel.h"
#include "colours/SwatchPanel.h"
#include "colours/frmNewSwatch.h"
#include "document/PaintCanvas.h"
#include "document/TextInputEdit.h"
#include "document/frmPaint.h"
#include "raster/Surface.h"
#include "shell/FileCommands.h"
#include "shell/MainMenus.h"
#include "shell/frmNew.h"
#include "shell/frmSize.h"
#include "options/ToolSelection.h"
#include "options/frmControls.h"

#include <QAction>
#include <QApplication>
#include <QDialog>
#include <QLabel>
#include <QLineEdit>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QMenu>
#include <QPointer>
#include <QTest>

namespace {

// The dialogs and how each is opened.
enum class Dialog { ImageAttributes, About, ColourPicker };

void open(frmMain& main, Dialog dialog)
{
    switch (dialog) {
    case Dialog::ImageAttributes:
        menuItem(*main.menus().Image, "ImageSize")->trigger();
        break;
    case Dialog::About:
        menuItem(*main.menus().Help, "AboutTarnwick")->trigger();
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

// The dialogs with fields to type in.
enum class FieldDialog { NewImage, ImageAttributes, NewSwatch };

// Opens the dialog by its command and gives its first field.
QLineEdit* openWithField(frmMain& main, FieldDialog dialog)
{
    switch (dialog) {
    case FieldDialog::NewImage:
        menuItem(*main.menus().File, "NewImage")->trigger();
        return main.findChild<frmNew*>()->txtName;
    case FieldDialog::ImageAttributes:
        menuItem(*main.menus().Image, "ImageSize")->trigger();
        return main.findChild<frmSize*>()->txtWidth;
    case FieldDialog::NewSwatch:
        main.swatches().SwatchScroll_Click();
        return &main.findChild<frmNewSwatch*>()->txtSwatch();
    }
    qFatal("no such dialog");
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

    // A dialog with fields opens with the first one taking the keys, its text selected, at
    // every opening, wherever the keyboard was when it last closed; Return is OK and Escape
    // is Cancel.
    void dialogsTakeTypingAsTheyOpen_data()
    {
        QTest::addColumn<int>("dialog");
        QTest::addColumn<QString>("lastTime"); // keys pressed in an earlier opening, which Escape closed
        QTest::addColumn<QString>("closingKey");
        const QList<std::pair<const char*, FieldDialog>> dialogs{{"New Image", FieldDialog::NewImage},
                                                                  {"Image Attributes", FieldDialog::ImageAttributes},
                                                                  {"New Swatch", FieldDialog::NewSwatch}};
        for (const auto& [name, dialog] : dialogs) {
            QTest::addRow("%s, Return", name) << int(dialog) << QString() << QStringLiteral("Return");
            QTest::addRow("%s, Escape", name) << int(dialog) << QString() << QStringLiteral("Escape");
            QTest::addRow("%s, opened again after Tab, Return", name)
                << int(dialog) << QStringLiteral("Tab") << QStringLiteral("Return");
        }
    }

    void dialogsTakeTypingAsTheyOpen()
    {
        QFETCH(int, dialog);
        QFETCH(QString, lastTime);
        QFETCH(QString, closingKey);
        OneDocument one;
        const int swatches = one.main.swatches().SwatchCount();
        if (!lastTime.isEmpty()) {
            QPointer<QWidget> earlier = openWithField(one.main, FieldDialog(dialog))->window();
            QTRY_VERIFY(earlier->isActiveWindow());
            DesktopInput::keys(lastTime);
            DesktopInput::keys(QStringLiteral("Escape"));
            QTRY_VERIFY(!earlier || !earlier->isVisible());
            QTRY_COMPARE(QApplication::activeWindow(), &one.main);
        }

        QLineEdit* field = openWithField(one.main, FieldDialog(dialog));
        const QPointer<QWidget> window = field->window();
        QTRY_VERIFY(window->isActiveWindow());
        DesktopInput::type(QStringLiteral("240"));
        QTRY_COMPARE(field->text(), QStringLiteral("240"));
        DesktopInput::keys(closingKey);
        QTRY_VERIFY(!window || !window->isVisible());

        const bool ok = closingKey == QLatin1String("Return");
        const QList<QMdiSubWindow*> documents = one.main.documentArea().subWindowList();
        const Document& active = qobject_cast<frmPaint*>(one.main.activeDocument()->widget())->document();
        switch (FieldDialog(dialog)) {
        case FieldDialog::NewImage:
            QCOMPARE(documents.size(), ok ? 2 : 1);
            QCOMPARE(active.Name(), ok ? QStringLiteral("240") : QStringLiteral("Untitled"));
            break;
        case FieldDialog::ImageAttributes:
            QCOMPARE(active.Buffer.size(), ok ? QSize(240, 160) : QSize(60, 40));
            break;
        case FieldDialog::NewSwatch:
            QCOMPARE(one.main.swatches().SwatchCount(), swatches + (ok ? 1 : 0));
            if (ok)
                QCOMPARE(one.main.swatches().entry(swatches).name, QStringLiteral("240"));
            break;
        }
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
