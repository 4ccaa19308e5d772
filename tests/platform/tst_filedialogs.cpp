/*
 * Drives the file dialogs through real, non-native QFileDialog windows. Each modal dialog is
 * answered from a callback handed to whenModalOpens before the call that opens it, because that
 * call does not return until the dialog closes. answerNextDialog records what the dialog showed
 * into a Seen, then picks a path or cancels; typeIntoNextDialog types a name key by key instead.
 * The tests check how each call sets up the dialog, and that one dialog is reused and reset from
 * call to call. They also check that the save dialog refuses a missing folder, and that choosing a
 * file starts no thread.
 */
#include "TestSupport.h"
#include "ThreadStarts.h"
#include "platform/QtFileDialogs.h"
#include "platform/QtPlatform.h"
#include "raster/DrawingThreads.h"

#include <QAbstractButton>
#include <QAbstractItemView>
#include <QApplication>
#include <QFileDialog>
#include <QFileInfo>
#include <QItemSelectionModel>
#include <QLineEdit>
#include <QMessageBox>
#include <QPointer>
#include <QTest>
#include <QTimer>

#include <memory>

namespace {

// Three filters in the order the dialog lists them. nameFilters turns "*.*" into "*" and
// semicolons into spaces, as filtersAsTheDialogTakesThem expects.
const QList<FileFilter> PictureFilters {
    {QStringLiteral("All picture files"), QStringLiteral("*.bmp;*.gif;*.jpeg;*.jpg")},
    {QStringLiteral("Bitmap files"), QStringLiteral("*.bmp")},
    {QStringLiteral("All files"), QStringLiteral("*.*")},
};

// Most defaults differ from what a dialog is expected to show (Directory mode, the "unset" suffix,
// -1 items). A check therefore cannot pass by chance when the callback never ran.
struct Seen {
    const QFileDialog* dialog = nullptr;
    QString title;
    QFileDialog::FileMode fileMode = QFileDialog::Directory;
    QFileDialog::AcceptMode acceptMode = QFileDialog::AcceptOpen;
    bool nonNative = false;
    bool confirmsOverwrite = false;
    QString defaultSuffix = QStringLiteral("unset");
    QStringList nameFilters;
    QString selectedFilter;
    QString folder; // where it opened
    QString name;   // in the name field
    // -1 marks a count never taken; eachCallShowsTheDialogAsNew expects 0 once the dialog has been
    // reset.
    qsizetype selectedItems = -1;
};

// Resolves links and dot segments, so folders read from the dialog and those made by FakePlatform
// compare equal. It gives an empty string for a path that does not exist.
QString canonical(const QString& path)
{
    return QFileInfo(path).canonicalFilePath();
}

// Picks path in the dialog: selects it and puts it in the name field, which selectFile
// leaves as it is while the field has the keyboard.
void pick(QFileDialog& dialog, const QString& path)
{
    dialog.selectFile(path);
    dialog.findChild<QLineEdit*>(QStringLiteral("fileNameEdit"))->setText(path);
}

// Looks at the next file dialog, then picks path in it (accepting) or cancels it when path is empty.
void answerNextDialog(Seen& seen, const QString& path)
{
    // The callback runs on the next modal widget. seen is captured by reference, so the caller's
    // Seen must outlive the dialog call; path is copied.
    whenModalOpens([&seen, path](QWidget* widget) {
        auto* dialog = qobject_cast<QFileDialog*>(widget);
        // Any other modal widget ends the run at once, as nothing below could answer it.
        if (dialog == nullptr)
            qFatal("a modal widget opened that is not a file dialog");
        seen.dialog = dialog;
        seen.title = dialog->windowTitle();
        seen.fileMode = dialog->fileMode();
        seen.acceptMode = dialog->acceptMode();
        seen.nonNative = dialog->testOption(QFileDialog::DontUseNativeDialog);
        // Qt's option is a negation, so confirmsOverwrite is true unless DontConfirmOverwrite is
        // set.
        seen.confirmsOverwrite = !dialog->testOption(QFileDialog::DontConfirmOverwrite);
        seen.defaultSuffix = dialog->defaultSuffix();
        seen.nameFilters = dialog->nameFilters();
        seen.selectedFilter = dialog->selectedNameFilter();
        // Made canonical to compare with the canonical folders the tests pass in.
        seen.folder = canonical(dialog->directory().absolutePath());
        seen.name = dialog->findChild<QLineEdit*>(QStringLiteral("fileNameEdit"))->text();
        // The list and the detail view share their selection.
        seen.selectedItems =
            dialog->findChild<QAbstractItemView*>(QStringLiteral("listView"))->selectionModel()->selectedRows().size();
        // An empty path means cancel, and the call under test should then return an empty string.
        if (path.isEmpty()) {
            dialog->reject();
        } else {
            pick(*dialog, path);
            static_cast<QDialog*>(dialog)->accept();
        }
        // A dialog that refuses the path stays visible after accept. done(Rejected) closes it, so
        // the blocked call returns instead of waiting forever.
        if (dialog->isVisible())
            static_cast<QDialog*>(dialog)->done(QDialog::Rejected);
    });
}

// Types a name into the next file dialog's name field, key by key as a user does, and
// presses Return.
void typeIntoNextDialog(const QString& typed)
{
    // keyClicks sends real key events through the dialog's own handling, unlike setText in pick.
    // choosingAFileStartsNoThread needs this to watch everything typing sets off.
    whenModalOpens([typed](QWidget* dialog) {
        auto* name = dialog->findChild<QLineEdit*>(QStringLiteral("fileNameEdit"));
        if (name == nullptr)
            qFatal("the file dialog has no name field");
        QTest::keyClicks(name, typed);
        QTest::keyClick(name, Qt::Key_Return);
        // Return leaves the dialog open if the name is refused; closing it keeps the call from
        // blocking.
        if (dialog->isVisible())
            static_cast<QDialog*>(dialog)->done(QDialog::Rejected);
    });
}

} // namespace

class FileDialogsTest : public QObject {
    Q_OBJECT
private slots:
    void filtersAsTheDialogTakesThem()
    {
        // Each filter becomes "Name (patterns)" with spaces between patterns, the form
        // QFileDialog::setNameFilters takes.
        QCOMPARE(nameFilters(PictureFilters),
                 (QStringList {QStringLiteral("All picture files (*.bmp *.gif *.jpeg *.jpg)"),
                               QStringLiteral("Bitmap files (*.bmp)"), QStringLiteral("All files (*)")}));
    }

    void openPicksExistingFilesOnly()
    {
        FakePlatform fake;
        const QString existing = fake.makeFile(QStringLiteral("picture.bmp"), "BM");
        QtFileDialogs dialogs;
        Seen seen;
        answerNextDialog(seen, existing);
        // openFile returns the picked path as the dialog gives it.
        QCOMPARE(dialogs.openFile(QStringLiteral("Open..."), PictureFilters, fake.folder()), existing);
        QCOMPARE(seen.title, QStringLiteral("Open..."));
        QCOMPARE(seen.acceptMode, QFileDialog::AcceptOpen);
        // ExistingFile makes the dialog accept only a file that is there.
        QCOMPARE(seen.fileMode, QFileDialog::ExistingFile);
        // The helpers look up "fileNameEdit" and "listView", which exist only in Qt's own widget
        // dialog.
        QVERIFY(seen.nonNative);
        QCOMPARE(seen.nameFilters, nameFilters(PictureFilters));
        QCOMPARE(seen.selectedFilter, nameFilters(PictureFilters).first());

        // Cancelling gives an empty string.
        answerNextDialog(seen, QString());
        QCOMPARE(dialogs.openFile(QStringLiteral("Open..."), PictureFilters, fake.folder()), QString());
    }

    void saveAddsNoExtension()
    {
        FakePlatform fake;
        // The typed name has no extension, to show that saveFile returns it unchanged.
        const QString typed = fake.folder() + QStringLiteral("/picture");
        QtFileDialogs dialogs;
        Seen seen;
        answerNextDialog(seen, typed);
        QCOMPARE(dialogs.saveFile(QStringLiteral("Save As..."), PictureFilters, fake.folder()), typed);
        QCOMPARE(seen.title, QStringLiteral("Save As..."));
        QCOMPARE(seen.acceptMode, QFileDialog::AcceptSave);
        QVERIFY(seen.nonNative);
        QVERIFY(seen.confirmsOverwrite);
        // With an empty default suffix, QFileDialog appends nothing to a name typed without an
        // extension.
        QCOMPARE(seen.defaultSuffix, QString());
        QCOMPARE(seen.selectedFilter, nameFilters(PictureFilters).first());

        answerNextDialog(seen, QString());
        QCOMPARE(dialogs.saveFile(QStringLiteral("Save As..."), PictureFilters, fake.folder()), QString());
    }

    // Each dialog opens in the folder it is given, whatever the last one showed.
    void dialogsOpenInTheFolderGiven_data()
    {
        QTest::addColumn<bool>("save");
        QTest::newRow("open") << false;
        QTest::newRow("save") << true;
    }
    void dialogsOpenInTheFolderGiven()
    {
        QFETCH(bool, save);
        FakePlatform fake;
        const QString pictures = canonical(fake.makeFolder(QStringLiteral("pictures")));
        const QString elsewhere = canonical(fake.makeFolder(QStringLiteral("elsewhere")));
        QtFileDialogs dialogs;
        const auto ask = [&](const QString& folder) {
            return save ? dialogs.saveFile(QStringLiteral("Save As..."), PictureFilters, folder)
                        : dialogs.openFile(QStringLiteral("Open..."), PictureFilters, folder);
        };

        QString openedIn;
        // This callback moves the dialog elsewhere before rejecting. The second call then shows
        // whether the dialog keeps the last folder or takes the one given.
        whenModalOpens([&](QWidget* widget) {
            auto* dialog = static_cast<QFileDialog*>(widget);
            openedIn = canonical(dialog->directory().absolutePath());
            dialog->setDirectory(elsewhere);
            dialog->reject();
        });
        QCOMPARE(ask(pictures), QString());
        QCOMPARE(openedIn, pictures);

        Seen seen;
        answerNextDialog(seen, QString());
        QCOMPARE(ask(pictures), QString());
        QCOMPARE(seen.folder, pictures);
    }

    // The save dialog refuses a path whose folder is not there, says so and stays open
    // for another path.
    void saveRefusesAFolderThatIsNotThere_data()
    {
        QTest::addColumn<QString>("typed"); // relative to the program's folder
        QTest::addColumn<QString>("named"); // the folder the refusal names
        QTest::newRow("missing folder") << "no such folder/picture.bmp" << "no such folder";
        QTest::newRow("missing folders") << "none/deeper/picture.bmp" << "deeper";
        QTest::newRow("a file in place of the folder") << "a file/picture.bmp" << "a file";
    }
    void saveRefusesAFolderThatIsNotThere()
    {
        QFETCH(QString, typed);
        QFETCH(QString, named);
        FakePlatform fake;
        // The third row types a path through this plain file as if it were a folder.
        fake.makeFile(QStringLiteral("a file"), "not a folder");
        QtPlatform qt(fake.folder());
        FileDialogs& dialogs = *qt.platform().fileDialogs;
        const QString good = fake.folder() + QStringLiteral("/picture.bmp");

        // Answers any message box over the file dialog, recording what it said.
        QStringList refusals;
        // The refusal's box opens while the callback below is still inside accept(). A repeating
        // 10 ms timer, which fires in the box's own event loop, answers it instead.
        QTimer boxCloser;
        boxCloser.setInterval(10);
        QObject::connect(&boxCloser, &QTimer::timeout, [&refusals] {
            if (auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget())) {
                refusals << box->text();
                box->done(QMessageBox::Ok);
            }
        });
        boxCloser.start();

        bool stayedOpen = false;
        whenModalOpens([&](QWidget* widget) {
            auto* dialog = static_cast<QDialog*>(widget);
            auto* name = dialog->findChild<QLineEdit*>(QStringLiteral("fileNameEdit"));
            QVERIFY(name);
            name->setText(fake.folder() + QLatin1Char('/') + typed);
            dialog->accept();
            // A refused path leaves the dialog visible, which is what stayedOpen records.
            stayedOpen = dialog->isVisible();
            if (stayedOpen) {
                // The good path must close the dialog and become the result.
                name->setText(good);
                dialog->accept();
            }
            if (dialog->isVisible())
                dialog->done(QDialog::Rejected);
        });
        const QString chosen = dialogs.saveFile(QStringLiteral("Save As..."), PictureFilters, fake.folder());

        QVERIFY(stayedOpen);
        QCOMPARE(chosen, good);
        // Exactly one refusal: the good path gets through without a second box.
        QCOMPARE(refusals.size(), 1);
        // For "none/deeper/picture.bmp" the refusal names "deeper", the folder directly holding
        // the file, not the first missing one.
        QVERIFY2(refusals[0].contains(named), qPrintable(refusals[0]));
    }

    // The dialogs are made with the platform, as the program starts: choosing a file later,
    // typing its name included, starts no thread, which memory short might not give.
    void choosingAFileStartsNoThread_data()
    {
        QTest::addColumn<bool>("save");
        QTest::addColumn<QString>("typed");
        QTest::newRow("open") << false << "picture.bmp";
        QTest::newRow("save") << true << "new picture.bmp";
    }
    void choosingAFileStartsNoThread()
    {
        QFETCH(bool, save);
        QFETCH(QString, typed);
        FakePlatform fake;
        fake.makeFile(QStringLiteral("picture.bmp"), "BM");
        keepDrawingThreads(); // as the program does first: painting the dialog then starts none
        QtPlatform qt(fake.folder());
        FileDialogs& dialogs = *qt.platform().fileDialogs;

        typeIntoNextDialog(typed);
        QString chosen;
        int attempts = 0;
        {
            // refused.asked() counts the thread starts asked for while it lives, and the test
            // needs none. It is read inside the block, before refused goes away.
            const ThreadStarts refused(0);
            chosen = save ? dialogs.saveFile(QStringLiteral("Save As..."), PictureFilters, fake.folder())
                          : dialogs.openFile(QStringLiteral("Open..."), PictureFilters, fake.folder());
            attempts = refused.asked();
        }
        QCOMPARE(attempts, 0);
        // The typed name is relative, so the result is that name joined to the folder the dialog
        // opened in.
        QCOMPARE(chosen, fake.folder() + QLatin1Char('/') + typed);
    }

    // One dialog serves every call, open and save, and each call shows it as new: its mode,
    // its title, the first filter, the folder given, no file chosen, whatever the last call
    // left.
    void eachCallShowsTheDialogAsNew_data()
    {
        QTest::addColumn<bool>("saveFirst");
        QTest::addColumn<bool>("saveThen");
        QTest::newRow("open, then open") << false << false;
        QTest::newRow("save, then save") << true << true;
        QTest::newRow("save, then open") << true << false;
        QTest::newRow("open, then save") << false << true;
    }
    void eachCallShowsTheDialogAsNew()
    {
        QFETCH(bool, saveFirst);
        QFETCH(bool, saveThen);
        FakePlatform fake;
        const QString picture = fake.makeFile(QStringLiteral("picture.bmp"), "BM");
        QtFileDialogs dialogs;
        const auto ask = [&](bool save, const QString& title) {
            return save ? dialogs.saveFile(title, PictureFilters, fake.folder())
                        : dialogs.openFile(title, PictureFilters, fake.folder());
        };

        // A QPointer turns null if the dialog is deleted, so QVERIFY(first) checks that the dialog
        // outlived the first call.
        QPointer<QFileDialog> first;
        whenModalOpens([&](QWidget* widget) {
            first = static_cast<QFileDialog*>(widget);
            // Leaving the last filter chosen and a file picked gives the second call state it must
            // reset.
            first->selectNameFilter(nameFilters(PictureFilters).last());
            pick(*first, picture);
            static_cast<QDialog*>(first)->accept();
            if (first->isVisible())
                static_cast<QDialog*>(first)->done(QDialog::Rejected);
        });
        if (saveFirst) // the dialog asks whether to replace the file
            whenModalOpens([](QWidget* widget) {
                auto* question = qobject_cast<QMessageBox*>(widget);
                if (question == nullptr)
                    qFatal("no question whether to replace the file");
                // Yes lets the save go through, returning the existing picture's path.
                question->button(QMessageBox::Yes)->click();
            });
        QCOMPARE(ask(saveFirst, QStringLiteral("First")), picture);
        QVERIFY(first); // kept for the next call

        Seen seen;
        answerNextDialog(seen, QString());
        QCOMPARE(ask(saveThen, QStringLiteral("Second")), QString());
        // Same object: one dialog serves both calls.
        QCOMPARE(seen.dialog, first.data());
        QCOMPARE(seen.acceptMode, saveThen ? QFileDialog::AcceptSave : QFileDialog::AcceptOpen);
        QCOMPARE(seen.fileMode, saveThen ? QFileDialog::AnyFile : QFileDialog::ExistingFile);
        QCOMPARE(seen.title, QStringLiteral("Second"));
        QCOMPARE(seen.selectedFilter, nameFilters(PictureFilters).first());
        QCOMPARE(seen.folder, canonical(fake.folder()));
        QCOMPARE(seen.name, QString());
        // Zero selected rows means the file picked in the first call is no longer selected.
        QCOMPARE(seen.selectedItems, 0);
    }

    // A dialog opens over the active window, whose child it is for the call only: that
    // window's end leaves the dialog to the next call.
    void theDialogBelongsToTheActiveWindowForTheCallOnly()
    {
        FakePlatform fake;
        QtFileDialogs dialogs;
        // A shown, active window gives the dialog a parent to take.
        auto window = std::make_unique<QWidget>();
        window->show();
        window->activateWindow();
        // Activation can arrive later than the show, so the test waits for it.
        QVERIFY(QTest::qWaitForWindowActive(window.get()));

        QWidget* parentDuringTheCall = nullptr;
        QPointer<QFileDialog> shown;
        whenModalOpens([&](QWidget* widget) {
            shown = static_cast<QFileDialog*>(widget);
            parentDuringTheCall = widget->parentWidget();
            shown->reject();
        });
        QCOMPARE(dialogs.saveFile(QStringLiteral("Save As..."), PictureFilters, fake.folder()), QString());
        QCOMPARE(parentDuringTheCall, window.get());
        QVERIFY(shown); // kept for the next call
        // The parent is cleared after the call, so deleting the window does not delete the dialog
        // with it.
        QCOMPARE(shown->parentWidget(), nullptr);

        // The window is destroyed; the dialog, no longer its child, survives, and the next save
        // must still work.
        window.reset();
        typeIntoNextDialog(QStringLiteral("picture"));
        QCOMPARE(dialogs.saveFile(QStringLiteral("Save As..."), PictureFilters, fake.folder()),
                 fake.folder() + QStringLiteral("/picture"));
    }
};

QTEST_MAIN(FileDialogsTest)
#include "tst_filedialogs.moc"
