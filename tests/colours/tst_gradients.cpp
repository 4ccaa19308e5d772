#include "colours/ColourMixer.h"
#include "colours/Gradients.h"
#include "raster/Surface.h"

#include <QTest>

class GradientsTest : public QObject {
    Q_OBJECT
private slots:
    // Column i shows first - (i + 1) * step: one step in at the left, the second colour
    // in the last column, rounded half to even per channel.
    void fillGradientColumns_data()
    {
        QTest::addColumn<int>("width");
        QTest::addColumn<int>("first");
        QTest::addColumn<int>("second");
        QTest::addColumn<QList<int>>("columns");
        QTest::addColumn<QList<int>>("expected");
        QTest::newRow("strip, black to white")
            << 57 << RGB(0, 0, 0) << RGB(255, 255, 255) << QList<int>{0, 1, 28, 55, 56}
            << QList<int>{RGB(4, 4, 4), RGB(9, 9, 9), RGB(130, 130, 130), RGB(251, 251, 251), RGB(255, 255, 255)};
        QTest::newRow("strip, white to black")
            << 57 << RGB(255, 255, 255) << RGB(0, 0, 0) << QList<int>{0, 56}
            << QList<int>{RGB(251, 251, 251), RGB(0, 0, 0)};
        QTest::newRow("bar, channels in both directions, one held")
            << 97 << RGB(255, 0, 100) << RGB(0, 255, 100) << QList<int>{0, 47, 96}
            << QList<int>{RGB(252, 3, 100), RGB(129, 126, 100), RGB(0, 255, 100)};
        // 100 / 4 = 25 per column: 75, 50, 25, 0; 2.5 per column rounds 7.5 to 8 and 2.5 to 2.
        QTest::newRow("half steps round to even")
            << 4 << RGB(100, 10, 0) << RGB(0, 0, 0) << QList<int>{0, 1, 2, 3}
            << QList<int>{RGB(75, 8, 0), RGB(50, 5, 0), RGB(25, 2, 0), RGB(0, 0, 0)};
        QTest::newRow("equal colours, one colour")
            << 57 << RGB(12, 34, 56) << RGB(12, 34, 56) << QList<int>{0, 30, 56}
            << QList<int>{RGB(12, 34, 56), RGB(12, 34, 56), RGB(12, 34, 56)};
    }
    void fillGradientColumns()
    {
        QFETCH(int, width);
        QFETCH(int, first);
        QFETCH(int, second);
        QFETCH(QList<int>, columns);
        QFETCH(QList<int>, expected);
        Surface box(width, 13, RGB(1, 2, 3));
        FillGradient(box, first, second);
        for (qsizetype i = 0; i < columns.size(); ++i) {
            const int x = columns[i];
            // Each column covers the whole height.
            for (int y : {0, 12})
                QCOMPARE(box.GetPixel(x, y), expected[i]);
        }
    }

    // Placing and reading are inverse at the ends and the middle of a bar 101 wide at 12
    // with a 9-pixel thumb; a drag keeps the thumb within 8..108.
    void thumbScale()
    {
        QCOMPARE(ColorBarScale::ThumbLeftFor(0), 7.5);
        QCOMPARE(ColorBarScale::ThumbLeftFor(255), 108.5);
        QVERIFY(qFuzzyCompare(ColorBarScale::ThumbLeftFor(128), 58.19803921568627));

        QCOMPARE(ColorBarScale::ValueAtThumb(8), 0);
        QCOMPARE(ColorBarScale::ValueAtThumb(9), 4);
        QCOMPARE(ColorBarScale::ValueAtThumb(58), 128);
        QCOMPARE(ColorBarScale::ValueAtThumb(108), 255);

        QCOMPARE(ColorBarScale::DraggedThumbLeft(7.5, 0), 8);
        QCOMPARE(ColorBarScale::DraggedThumbLeft(58.19803921568627, 3), 61);
        QCOMPARE(ColorBarScale::DraggedThumbLeft(8, -500), 8);
        QCOMPARE(ColorBarScale::DraggedThumbLeft(100, 500), 108);
    }
};

QTEST_APPLESS_MAIN(GradientsTest)
#include "tst_gradients.moc"
