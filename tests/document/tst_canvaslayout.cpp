/*
 * Checks layoutDocument, a function from a LayoutInput (window size, two bar sizes, canvas size
 * and two scroll values) to a CanvasLayout, with no widget shown. On each axis, a canvas narrower
 * than the viewport is centred with no scroll range. A larger one gets a range of canvas minus
 * viewport, with the value clamped into it and the canvas placed at minus the value.
 */
#include "document/CanvasLayout.h"

#include <QTest>

// The document window's layout, as a table: a 217 x 117 window with 17-pixel bars leaves
// a 200 x 100 viewport.
class TestCanvasLayout : public QObject {
    Q_OBJECT
private slots:
    void placesBarsAndViewport()
    {
        // The bars lie along the viewport's bottom and right edges, each as long as the side it
        // borders.
        const CanvasLayout layout = layoutDocument(LayoutInput{QSize(217, 117), 17, 17, QSize(50, 50), 0, 0});
        QCOMPARE(layout.back, QRect(0, 0, 200, 100));
        QCOMPARE(layout.hBar, QRect(0, 100, 200, 17));
        QCOMPARE(layout.vBar, QRect(200, 0, 17, 100));
    }

    void axes_data()
    {
        QTest::addColumn<QSize>("canvas");
        QTest::addColumn<QPoint>("values");
        QTest::addColumn<QPoint>("canvasPos");
        QTest::addColumn<QPoint>("maxima");
        QTest::addColumn<QPoint>("pages");
        QTest::addColumn<QPoint>("valuesAfter");

        QTest::newRow("exact fit scrolls") << QSize(200, 100) << QPoint(0, 0) << QPoint(0, 0) << QPoint(0, 0)
                                           << QPoint(200, 100) << QPoint(0, 0);
        // A 1-pixel gap halves to 0.5 and gives 0, while the 3-pixel gap below halves to 1.5 and
        // gives 2: a half goes to the even neighbour.
        QTest::newRow("one pixel narrower centres, half to even")
            << QSize(199, 99) << QPoint(0, 0) << QPoint(0, 0) << QPoint(0, 0) << QPoint(200, 100) << QPoint(0, 0);
        QTest::newRow("three pixels narrower centres at 2")
            << QSize(197, 97) << QPoint(0, 0) << QPoint(2, 2) << QPoint(0, 0) << QPoint(200, 100) << QPoint(0, 0);
        // Axes are independent: x centres at (200 - 150) / 2 = 25 and its value 7 drops to 0,
        // while y scrolls over 302 - 100 = 202 and value 50 puts the canvas at -50.
        QTest::newRow("mixed axes") << QSize(150, 302) << QPoint(7, 50) << QPoint(25, -50) << QPoint(0, 202)
                                    << QPoint(200, 100) << QPoint(0, 50);
        // Both maxima are 202 (402 - 200, 302 - 100), so values 500 and 300 are cut to 202.
        QTest::newRow("value cut back by the new range")
            << QSize(402, 302) << QPoint(500, 300) << QPoint(-202, -202) << QPoint(202, 202) << QPoint(200, 100)
            << QPoint(202, 202);
        // Maxima of 319802 and 239902 are beyond 65535, so the ranges do not fit in 16 bits.
        QTest::newRow("ranges past 16 bits") << QSize(320002, 240002) << QPoint(300000, 239902)
                                             << QPoint(-300000, -239902) << QPoint(319802, 239902)
                                             << QPoint(200, 100) << QPoint(300000, 239902);
    }

    void axes()
    {
        QFETCH(QSize, canvas);
        QFETCH(QPoint, values);
        QFETCH(QPoint, canvasPos);
        QFETCH(QPoint, maxima);
        QFETCH(QPoint, pages);
        QFETCH(QPoint, valuesAfter);

        const CanvasLayout layout =
            layoutDocument(LayoutInput{QSize(217, 117), 17, 17, canvas, values.x(), values.y()});
        QCOMPARE(layout.canvasPos, canvasPos);
        QCOMPARE(QPoint(layout.h.maximum, layout.v.maximum), maxima);
        QCOMPARE(QPoint(layout.h.minimum, layout.v.minimum), QPoint(0, 0));
        QCOMPARE(QPoint(layout.h.largeChange, layout.v.largeChange), pages);
        QCOMPARE(QPoint(layout.h.smallChange, layout.v.smallChange), QPoint(1, 1));
        QCOMPARE(QPoint(layout.hValue, layout.vValue), valuesAfter);
    }

    void tinyWindowHasNoNegativeSizes()
    {
        // A window smaller than the bars leaves a 0 x 0 viewport, so the horizontal range is the
        // whole 402 width.
        const CanvasLayout layout = layoutDocument(LayoutInput{QSize(10, 5), 17, 17, QSize(402, 302), 0, 0});
        QCOMPARE(layout.back.size(), QSize(0, 0));
        QCOMPARE(layout.h.maximum, 402);
        QVERIFY(layout.h.largeChange >= 1);
    }
};

QTEST_GUILESS_MAIN(TestCanvasLayout)
#include "tst_canvaslayout.moc"
