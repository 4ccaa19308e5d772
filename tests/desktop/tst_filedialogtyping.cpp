// A file name typed into the file dialogs through the window system, as a user types it.

#include "DesktopInput.h"
#include "TestSupport.h"

#include "platform/QtFileDialogs.h"
#include "shell/DialogAPI.h"

#include <QApplication>
#include <QDialog>
#include <QTest>
#include <QWidget>

namespace {

// Types text into the next modal dialog once it has the keyboard, then presses Return. A
// dialog Return left open is closed as Escape closes it.
void typeIntoNextDialog(const QString& text)
{
    whenModalOpens([text](QWidget* dialog) {
        if (!QTest::qWaitFor([dialog] { return QApplication::activeWindow() == dialog; }, 5000))
            qWarning("the file dialog did not get the keyboard");
        DesktopInput::type(text);
        DesktopInput::keys(QStringLiteral("Return"));
        if (!QTest::qWaitFor([dialog] { return !dialog->isVisible(); }, 5000))
            static_cast<QDialog*>(dialog)->reject();
    });
}

// A window of the popup kind on the screen, such as a list of completions; null if none.
QWidget* shownPopup()
{
    for (QWidget* window : QApplication::topLevelWidgets())
        if (window->isVisible() && window->windowType() == Qt::Popup)
            return window;
    return nullptr;
}

} // namespace

class FileDialogTypingTest : public QObject {
    Q_OBJECT
private slots:
    // The name is typed into a folder the dialog has not listed yet, and taken before the
    // listing comes in. When it comes, the dialog is gone: the dialog's list of completions
    // does not open over the window the user is back in.
    void noCompletionsOpenOnceTheDialogIsGone_data()
    {
        QTest::addColumn<bool>("save");
        QTest::newRow("open") << false;
        QTest::newRow("save") << true;
    }
    void noCompletionsOpenOnceTheDialogIsGone()
    {
        QFETCH(bool, save);
        FakePlatform fake;
        fake.makeFolder(QStringLiteral("pictures"));
        const QString picture = fake.makeFile(QStringLiteral("pictures/picture.bmp"), "BM");
        // The start of the picture's name, so that there is something to complete; saved as
        // a new file.
        const QString typed = save ? fake.folder() + QStringLiteral("/pictures/pict") : picture;
        QtFileDialogs dialogs;
        QWidget window;
        window.resize(800, 600);
        window.show();
        QVERIFY(QTest::qWaitForWindowActive(&window));

        for (int call = 0; call < 2; ++call) { // the kept dialog as new and once more
            typeIntoNextDialog(typed);
            const QString chosen = save ? dialogs.saveFile(QStringLiteral("Save As..."), PictureFileFilter(), fake.folder())
                                        : dialogs.openFile(QStringLiteral("Open..."), PictureFileFilter(), fake.folder());
            QCOMPARE(chosen, typed);
            QTest::qWait(1000); // the listing comes in
            const QWidget* popup = shownPopup();
            QVERIFY2(popup == nullptr, popup ? popup->metaObject()->className() : "");
        }
    }
};

QTEST_MAIN(FileDialogTypingTest)
#include "tst_filedialogtyping.moc"
