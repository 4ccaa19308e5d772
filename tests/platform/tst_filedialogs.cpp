#include "TestSupport.h"
#include "platform/QtFileDialogs.h"
#include "platform/QtPlatform.h"

#include <QApplication>
#include <QFileDialog>
#include <QFileInfo>
#include <QLineEdit>
#include <QMessageBox>
#include <QTest>
#include <QTimer>

namespace {

const QList<FileFilter> PictureFilters {
    {QStringLiteral("All picture files"), QStringLiteral("*.bmp;*.gif;*.jpeg;*.jpg")},
    {QStringLiteral("Bitmap files"), QStringLiteral("*.bmp")},
    {QStringLiteral("All files"), QStringLiteral("*.*")},
};

struct Seen {
    QString title;
    QFileDialog::FileMode fileMode = QFileDialog::Directory;
    QFileDialog::AcceptMode acceptMode = QFileDialog::AcceptOpen;
    bool nonNative = false;
    bool confirmsOverwrite = false;
    QString defaultSuffix = QStringLiteral("unset");
    QStringList nameFilters;
    QString selectedFilter;
    QString folder; // where it opened
};

QString canonical(const QString& path)
{
    return QFileInfo(path).canonicalFilePath();
}

// Looks at the next file dialog, then picks path in it (accepting) or cancels it when path is empty.
void answerNextDialog(Seen& seen, const QString& path)
{
    whenModalOpens([&seen, path](QWidget* widget) {
        auto* dialog = qobject_cast<QFileDialog*>(widget);
        if (dialog == nullptr)
            qFatal("a modal widget opened that is not a file dialog");
        seen.title = dialog->windowTitle();
        seen.fileMode = dialog->fileMode();
        seen.acceptMode = dialog->acceptMode();
        seen.nonNative = dialog->testOption(QFileDialog::DontUseNativeDialog);
        seen.confirmsOverwrite = !dialog->testOption(QFileDialog::DontConfirmOverwrite);
        seen.defaultSuffix = dialog->defaultSuffix();
        seen.nameFilters = dialog->nameFilters();
        seen.selectedFilter = dialog->selectedNameFilter();
        seen.folder = canonical(dialog->directory().absolutePath());
        if (path.isEmpty()) {
            dialog->reject();
        } else {
            dialog->selectFile(path);
            static_cast<QDialog*>(dialog)->accept();
        }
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
        QCOMPARE(dialogs.openFile(QStringLiteral("Open..."), PictureFilters, fake.folder()), existing);
        QCOMPARE(seen.title, QStringLiteral("Open..."));
        QCOMPARE(seen.acceptMode, QFileDialog::AcceptOpen);
        QCOMPARE(seen.fileMode, QFileDialog::ExistingFile);
        QVERIFY(seen.nonNative);
        QCOMPARE(seen.nameFilters, nameFilters(PictureFilters));
        QCOMPARE(seen.selectedFilter, nameFilters(PictureFilters).first());

        answerNextDialog(seen, QString());
        QCOMPARE(dialogs.openFile(QStringLiteral("Open..."), PictureFilters, fake.folder()), QString());
    }

    void saveAddsNoExtension()
    {
        FakePlatform fake;
        const QString typed = fake.folder() + QStringLiteral("/picture");
        QtFileDialogs dialogs;
        Seen seen;
        answerNextDialog(seen, typed);
        QCOMPARE(dialogs.saveFile(QStringLiteral("Save As..."), PictureFilters, fake.folder()), typed);
        QCOMPARE(seen.title, QStringLiteral("Save As..."));
        QCOMPARE(seen.acceptMode, QFileDialog::AcceptSave);
        QVERIFY(seen.nonNative);
        QVERIFY(seen.confirmsOverwrite);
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
        fake.makeFile(QStringLiteral("a file"), "not a folder");
        QtPlatform qt(fake.folder());
        FileDialogs& dialogs = *qt.platform().fileDialogs;
        const QString good = fake.folder() + QStringLiteral("/picture.bmp");

        // Answers any message box over the file dialog, recording what it said.
        QStringList refusals;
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
            stayedOpen = dialog->isVisible();
            if (stayedOpen) {
                name->setText(good);
                dialog->accept();
            }
            if (dialog->isVisible())
                dialog->done(QDialog::Rejected);
        });
        const QString chosen = dialogs.saveFile(QStringLiteral("Save As..."), PictureFilters, fake.folder());

        QVERIFY(stayedOpen);
        QCOMPARE(chosen, good);
        QCOMPARE(refusals.size(), 1);
        QVERIFY2(refusals[0].contains(named), qPrintable(refusals[0]));
    }
};

QTEST_MAIN(FileDialogsTest)
#include "tst_filedialogs.moc"
