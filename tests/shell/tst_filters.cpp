/*
 * Checks how filter programs are found and put in the menus. ListFilterPrograms scans a folder
 * that a FakePlatform fills with scripts, plain files and a folder, and the test compares the
 * sorted name=caption pairs it returns. LoadFilters then builds the Filter actions in a MainMenus
 * on a real QMenuBar, ahead of the disabled placeholders. A last test checks that each top menu
 * shows only while it holds actions, and that the bar keeps a fixed order.
 */
#include "FakePlatform.h"

#include "shell/Filters.h"
#include "shell/MainMenus.h"

#include <QAction>
#include <QMenu>
#include <QMenuBar>
#include <QTest>

class FiltersTest : public QObject {
    Q_OBJECT
private:
    // Joins each program's file name and caption with '=' and keeps the list order, so one
    // comparison checks names, captions and sorting together.
    static QStringList captionsOf(const QList<FilterProgram>& programs)
    {
        QStringList captions;
        for (const FilterProgram& p : programs)
            captions << p.fileName + QLatin1Char('=') + p.caption;
        return captions;
    }

private slots:
    // The rows show the caption rules: the name is cut at the first .exe, which is matched without
    // case, and its first letter is raised, so a.exe.b.exe gives A and BLUR.EXE gives BLUR. A name
    // without .exe keeps its extension, as Emboss.sh does, and results sort by file name without
    // case.
    void listsExecutableFilesWithTheirCaptions_data()
    {
        QTest::addColumn<QStringList>("executables");
        QTest::addColumn<QStringList>("others");
        QTest::addColumn<QStringList>("expected");
        QTest::newRow("two programs") << QStringList{"x.exe", "blur.exe"} << QStringList{}
                                      << QStringList{"blur.exe=Blur", "x.exe=X"};
        QTest::newRow("cut at the first .exe") << QStringList{"a.exe.b.exe"} << QStringList{}
                                               << QStringList{"a.exe.b.exe=A"};
        QTest::newRow("upper-case extension") << QStringList{"BLUR.EXE"} << QStringList{} << QStringList{"BLUR.EXE=BLUR"};
        QTest::newRow("no extension, name order without case")
            << QStringList{"sharpen", "Emboss.sh", "noise.exe"} << QStringList{}
            << QStringList{"Emboss.sh=Emboss.sh", "noise.exe=Noise", "sharpen=Sharpen"};
        // data.exe is made as a plain file, not a script, so an .exe name alone does not get a
        // file listed.
        QTest::newRow("files that cannot run are no filters")
            << QStringList{"run.exe"} << QStringList{"readme.txt", "data.exe"} << QStringList{"run.exe=Run"};
    }
    void listsExecutableFilesWithTheirCaptions()
    {
        QFETCH(QStringList, executables);
        QFETCH(QStringList, others);
        QFETCH(QStringList, expected);
        FakePlatform fake;
        for (const QString& name : executables)
            fake.makeScript(QStringLiteral("filters/") + name, "#!/bin/sh\n");
        for (const QString& name : others)
            fake.makeFile(QStringLiteral("filters/") + name, "text");
        // Every row also gets a folder named like a program, and no expected list contains it.
        fake.makeFolder(QStringLiteral("filters/folder.exe"));
        QCOMPARE(captionsOf(ListFilterPrograms(fake.folder() + QStringLiteral("/filters"))), expected);
    }

    void fillsTheFiltersMenuBeforeThePlaceholders()
    {
        FakePlatform fake;
        fake.makeScript(QStringLiteral("filters/blur.exe"), "#!/bin/sh\n");
        fake.makeScript(QStringLiteral("filters/x.exe"), "#!/bin/sh\n");
        QMenuBar bar;
        MainMenus menus(bar);

        LoadFilters(fake.programFolder, menus);

        // Filter actions come first in the Filters menu, in file-name order, so index 1 is x.exe,
        // with caption X and its file name as data. The Texture item follows them.
        QCOMPARE(menus.Filter.size(), 2);
        QCOMPARE(menus.Filters->actions().at(0), menus.Filter[0]);
        QCOMPARE(menus.Filters->actions().at(1), menus.Filter[1]);
        QCOMPARE(menus.Filter[1]->text(), QStringLiteral("X"));
        QCOMPARE(menus.Filter[1]->data().toString(), QStringLiteral("x.exe"));
        QCOMPARE(menus.Filters->actions().at(2)->text(), QStringLiteral("Texture"));
        for (QAction* placeholder : menus.FilterPlaceholders)
            QVERIFY(!placeholder->isEnabled());
        QVERIFY(menus.Filter[0]->isEnabled());
    }

    void anEmptyFolderKeepsDefault()
    {
        FakePlatform fake;
        fake.makeFolder(QStringLiteral("filters"));
        QMenuBar bar;
        MainMenus menus(bar);

        LoadFilters(fake.programFolder, menus);

        // With no programs, the single Default action stays and carries no file name.
        QCOMPARE(menus.Filter.size(), 1);
        QCOMPARE(menus.Filter[0]->text(), QStringLiteral("Default"));
        QCOMPARE(menus.Filter[0]->data().toString(), QString());
    }

    void menusShowOnlyWhileTheyHoldItems()
    {
        QMenuBar bar;
        MainMenus menus(bar);
        // File starts visible while Edit, still empty, is hidden. Adding one action shows Edit and
        // removing it hides Edit again.
        QVERIFY(menus.File->menuAction()->isVisible());
        QVERIFY(!menus.Edit->menuAction()->isVisible());
        QAction* undo = menus.Edit->addAction(QStringLiteral("&Undo"));
        QVERIFY(menus.Edit->menuAction()->isVisible());
        menus.Edit->removeAction(undo);
        QVERIFY(!menus.Edit->menuAction()->isVisible());
        // The bar keeps this order even for menus that are hidden at this point.
        const QStringList order{QStringLiteral("&File"), QStringLiteral("&Edit"), QStringLiteral("&Image"),
                                QStringLiteral("&Filters"), QStringLiteral("&Window"), QStringLiteral("&Help")};
        QStringList titles;
        for (QAction* action : bar.actions())
            titles << action->text();
        QCOMPARE(titles, order);
    }
};

QTEST_MAIN(FiltersTest)
#include "tst_filters.moc"
