/*
 * Checks that the program folder's filePath and folderPath find files and folders whatever the
 * case of the name asked for. An exact spelling takes precedence. When nothing matches, filePath
 * returns the name as given and folderPath returns an empty string. Each test builds its tree with
 * FakePlatform and compares against paths inside it.
 */
#include "TestSupport.h"

#include <QDir>
#include <QTest>

class ProgramFolderTest : public QObject {
    Q_OBJECT
private slots:
    void filePathIgnoresCase_data()
    {
        QTest::addColumn<QString>("subfolder");
        QTest::addColumn<QString>("name");
        QTest::addColumn<QString>("expected"); // relative to the program folder
        QTest::newRow("file in other case") << "filters" << "blur.exe" << "filters/Blur.EXE";
        QTest::newRow("folder in other case") << "SWATCHES" << "Default.swt" << "Swatches/Default.swt";
        QTest::newRow("both in other case") << "swatches" << "DEFAULT.SWT" << "Swatches/Default.swt";
        // both/ holds both a.txt and A.txt, so each spelling must find its own file rather than
        // the first case-blind match.
        QTest::newRow("exact spelling wins") << "both" << "A.txt" << "both/A.txt";
        QTest::newRow("exact spelling wins, lower") << "both" << "a.txt" << "both/a.txt";
        QTest::newRow("no such file: as given") << "Swatches" << "New.swt" << "Swatches/New.swt";
        // The folder is matched in its real case even though the file is not there, giving
        // Swatches/New.swt.
        QTest::newRow("no such file, folder in other case") << "swatches" << "New.swt" << "Swatches/New.swt";
        // filters/SUB is a folder, so asking for the file "sub" does not match it and the name
        // stays as given.
        QTest::newRow("a folder is not a file") << "filters" << "sub" << "filters/sub";
        QTest::newRow("no such folder: as given") << "Temp" << "filter.bmp" << "Temp/filter.bmp";
    }
    void filePathIgnoresCase()
    {
        QFETCH(QString, subfolder);
        QFETCH(QString, name);
        QFETCH(QString, expected);
        FakePlatform fake;
        fake.makeFile(QStringLiteral("filters/Blur.EXE"));
        fake.makeFolder(QStringLiteral("filters/SUB"));
        fake.makeFile(QStringLiteral("Swatches/Default.swt"));
        fake.makeFile(QStringLiteral("both/a.txt"));
        fake.makeFile(QStringLiteral("both/A.txt"));
        QCOMPARE(fake.programFolder.filePath(subfolder, name), QDir(fake.folder()).filePath(expected));
    }

    void folderPathIgnoresCase()
    {
        FakePlatform fake;
        fake.makeFolder(QStringLiteral("Filters"));
        fake.makeFile(QStringLiteral("temp"));
        QCOMPARE(fake.programFolder.folderPath(QStringLiteral("filters")), fake.folder() + QStringLiteral("/Filters"));
        QCOMPARE(fake.programFolder.folderPath(QStringLiteral("Filters")), fake.folder() + QStringLiteral("/Filters"));
        // With nothing matching, folderPath gives an empty string rather than the name as given,
        // unlike filePath.
        QCOMPARE(fake.programFolder.folderPath(QStringLiteral("swatches")), QString());
        QCOMPARE(fake.programFolder.folderPath(QStringLiteral("temp")), QString()); // a file, not a folder
    }
};

QTEST_GUILESS_MAIN(ProgramFolderTest)
#include "tst_programfolder.moc"
