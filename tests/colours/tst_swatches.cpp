#include "FakePlatform.h"

#include "colours/SwatchFile.h"
#include "colours/SwatchPanel.h"
#include "widgets/SurfaceWidget.h"

#include <QRegularExpression>
#include <QScrollBar>
#include <QTest>

class SwatchesTest : public QObject {
    Q_OBJECT
private slots:
    void parsesSwatchLines_data()
    {
        QTest::addColumn<QByteArray>("file");
        QTest::addColumn<QList<int>>("colors");
        QTest::addColumn<QStringList>("names");
        QTest::newRow("written form") << QByteArray("255 Red\r\n65280 Leaf green\r\n\r\n") << QList<int>{255, 65280}
                                      << QStringList{"Red", "Leaf green"};
        QTest::newRow("empty lines anywhere, LF ends")
            << QByteArray("\n\r\n255 Red\n\n\r\n65280 Leaf green") << QList<int>{255, 65280}
            << QStringList{"Red", "Leaf green"};
        QTest::newRow("names trimmed, inner blanks kept") << QByteArray("16711680   deep  blue  \r\n")
                                                         << QList<int>{16711680} << QStringList{"deep  blue"};
        QTest::newRow("negative colour, no name") << QByteArray("-1\r\n0 \r\n") << QList<int>{-1, 0}
                                                  << QStringList{"", ""};
        QTest::newRow("lines without a number are skipped")
            << QByteArray("red 255\r\n 255 Lead\r\n99999999999 Huge\r\n7 Seven\r\n") << QList<int>{7}
            << QStringList{"Seven"};
        QTest::newRow("Windows-1252 bytes beside UTF-8")
            << QByteArray("1 Caf\xe9 \x80\r\n2 Caf\xc3\xa9\r\n") << QList<int>{1, 2}
            << QStringList{QStringLiteral("Caf\u00e9 \u20ac"), QStringLiteral("Caf\u00e9")};
    }
    void parsesSwatchLines()
    {
        QFETCH(QByteArray, file);
        QFETCH(QList<int>, colors);
        QFETCH(QStringList, names);
        const QList<SwatchEntry> swatches = ParseSwatchFile(file);
        QList<int> readColors;
        QStringList readNames;
        for (const SwatchEntry& s : swatches) {
            readColors << s.color;
            readNames << s.name;
        }
        QCOMPARE(readColors, colors);
        QCOMPARE(readNames, names);
    }

    void laysOutTheStripAndItsScrollRange_data()
    {
        QTest::addColumn<int>("count");
        QTest::addColumn<int>("stripHeight");
        QTest::addColumn<bool>("scrolls");
        QTest::addColumn<int>("max");
        QTest::addColumn<int>("smallChange");
        QTest::addColumn<int>("largeChange");
        QTest::newRow("one") << 1 << 39 << false << 0 << 0 << 0;
        QTest::newRow("ten fill a row") << 10 << 51 << false << 0 << 0 << 0;
        QTest::newRow("fifty") << 50 << 99 << true << 6 << 8 << 99;
        QTest::newRow("eighty") << 80 << 135 << true << 42 << 11 << 135;
    }
    void laysOutTheStripAndItsScrollRange()
    {
        QFETCH(int, count);
        QFETCH(int, stripHeight);
        QFETCH(bool, scrolls);
        QFETCH(int, max);
        QFETCH(int, smallChange);
        QFETCH(int, largeChange);
        FakePlatform fake;
        QByteArray lines;
        for (int i = 0; i < count; ++i)
            lines += QByteArray::number(i * 1000) + " Swatch " + QByteArray::number(i) + "\r\n";
        fake.makeFile(QStringLiteral("swatches/default.SWT"), lines);
        QWidget rightBar;
        SwatchPanel panel(&rightBar);

        panel.LoadSwatches(fake.programFolder, QStringLiteral("Default.swt"));

        QCOMPARE(panel.SwatchCount(), count);
        QCOMPARE(panel.Swatch(0).geometry(), QRect(0, 0, 13, 13));
        QCOMPARE(panel.Swatch(count - 1).pos(), SwatchSlot(count - 1));
        QCOMPARE(panel.Swatch(count - 1).toolTip(), QStringLiteral("Swatch %1").arg(count - 1));
        QCOMPARE(panel.Swatch(count - 1).BackColor(), (count - 1) * 1000);
        QCOMPARE(panel.SwatchScroll().height(), stripHeight);
        QCOMPARE(panel.ScrollSwatch().isEnabled(), scrolls);
        if (scrolls) {
            QCOMPARE(panel.ScrollSwatch().maximum(), max);
            QCOMPARE(panel.ScrollSwatch().singleStep(), smallChange);
            QCOMPARE(panel.ScrollSwatch().pageStep(), largeChange);
            panel.ScrollSwatch().setValue(max);
            QCOMPARE(panel.SwatchScroll().y(), -max);
        }
    }

    void slotsRunInRowsOfTen()
    {
        QCOMPARE(SwatchSlot(9), QPoint(108, 0));
        QCOMPARE(SwatchSlot(10), QPoint(0, 12));
        QCOMPARE(SwatchSlot(23), QPoint(36, 24));
    }

    void aMissingFileLeavesThePaletteEmpty()
    {
        FakePlatform fake;
        QWidget rightBar;
        SwatchPanel panel(&rightBar);
        QTest::ignoreMessage(QtWarningMsg, QRegularExpression(QStringLiteral("^Tarnwick: cannot read the swatch file")));
        panel.LoadSwatches(fake.programFolder, QStringLiteral("Default.swt"));
        QCOMPARE(panel.SwatchCount(), 0);
        QCOMPARE(panel.SwatchScroll().height(), 21);
        QVERIFY(!panel.ScrollSwatch().isEnabled());
    }
};

QTEST_MAIN(SwatchesTest)
#include "tst_swatches.moc"
