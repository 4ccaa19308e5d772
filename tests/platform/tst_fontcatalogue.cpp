#include "platform/QtFontCatalogue.h"

#include <QApplication>
#include <QTest>

class FontCatalogueTest : public QObject {
    Q_OBJECT
private slots:
    void sortsWithoutRegardToCase_data()
    {
        QTest::addColumn<QStringList>("names");
        QTest::addColumn<QStringList>("sorted");
        QTest::newRow("mixed case") << QStringList {"courier", "Arial", "bookman", "Zapf", "arial black"}
                                    << QStringList {"Arial", "arial black", "bookman", "courier", "Zapf"};
        QTest::newRow("same but for case, either order")
            << QStringList {"sans", "Sans", "SANS", "Mono"} << QStringList {"Mono", "SANS", "Sans", "sans"};
        QTest::newRow("empty") << QStringList {} << QStringList {};
    }
    void sortsWithoutRegardToCase()
    {
        QFETCH(QStringList, names);
        QFETCH(QStringList, sorted);
        QCOMPARE(sortedFamilyNames(names), sorted);
    }

    void installedFamiliesComeSorted()
    {
        const QStringList families = QtFontCatalogue().families();
        QVERIFY(!families.isEmpty());
        for (int i = 1; i < families.size(); ++i)
            QVERIFY2(families[i - 1].compare(families[i], Qt::CaseInsensitive) <= 0, qPrintable(families[i]));
    }
};

QTEST_MAIN(FontCatalogueTest)
#include "tst_fontcatalogue.moc"
