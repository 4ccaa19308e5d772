#include "TestSupport.h"
#include "platform/QtFileDialogs.h"

#include <QFileDialog>
#include <QTest>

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
};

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
        QCOMPARE(dialogs.openFile(QStringLiteral("Open..."), PictureFilters), existing);
        QCOMPARE(seen.title, QStringLiteral("Open..."));
        QCOMPARE(seen.acceptMode, QFileDialog::AcceptOpen);
        QCOMPARE(seen.fileMode, QFileDialog::ExistingFile);
        QVERIFY(seen.nonNative);
        QCOMPARE(seen.nameFilters, nameFilters(PictureFilters));
        QCOMPARE(seen.selectedFilter, nameFilters(PictureFilters).first());

        answerNextDialog(seen, QString());
        QCOMPARE(dialogs.openFile(QStringLiteral("Open..."), PictureFilters), QString());
    }

    void saveAddsNoExtension()
    {
        FakePlatform fake;
        const QString typed = fake.folder() + QStringLiteral("/picture");
        QtFileDialogs dialogs;
        Seen seen;
        answerNextDialog(seen, typed);
        QCOMPARE(dialogs.saveFile(QStringLiteral("Save As..."), PictureFilters), typed);
        QCOMPARE(seen.title, QStringLiteral("Save As..."));
        QCOMPARE(seen.acceptMode, QFileDialog::AcceptSave);
        QVERIFY(seen.nonNative);
        QVERIFY(seen.confirmsOverwrite);
        QCOMPARE(seen.defaultSuffix, QString());
        QCOMPARE(seen.selectedFilter, nameFilters(PictureFilters).first());

        answerNextDialog(seen, QString());
        QCOMPARE(dialogs.saveFile(QStringLiteral("Save As..."), PictureFilters), QString());
    }
};

QTEST_MAIN(FileDialogsTest)
#include "tst_filedialogs.moc"
