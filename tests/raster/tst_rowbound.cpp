#include "raster/RowBound.h"

#include <QTest>

#include <cmath>

class RowBoundTest : public QObject {
    Q_OBJECT
private slots:
    // Wherever an integer lies within the error of a row's value, the bound must not be sure:
    // the value worked out in floating point may lie on either side of it. Elsewhere it is
    // sure, and its ceiling and floor are the value's. `first` + row * `step` is exact here.
    void sureOnlyClearOfIntegers_data()
    {
        QTest::addColumn<double>("first");
        QTest::addColumn<double>("step");
        QTest::addColumn<double>("error");

        QTest::newRow("halves") << 2.5 << 0.0 << 1e-6;
        QTest::newRow("just below an integer, within the error") << 3.0 - 0x1p-24 << 0.0 << 0x1p-20;
        QTest::newRow("just above an integer, within the error") << -7.0 + 0x1p-24 << 0.0 << 0x1p-20;
        QTest::newRow("just below an integer, clear of the error") << 3.0 - 0x1p-16 << 0.0 << 0x1p-20;
        QTest::newRow("on an integer") << 12.0 << 0.0 << 0.0;
        QTest::newRow("quarters, rising") << -40.25 << 0.25 << 0x1p-30;
        QTest::newRow("eighths, falling") << 100.0 << -0.125 << 0x1p-30;
        QTest::newRow("steep") << 3.0 << 37.5 << 0x1p-30;
        QTest::newRow("passing integers closely") << 0.5 - 0x1p-22 << 0.5 << 0x1p-20;
    }

    void sureOnlyClearOfIntegers()
    {
        QFETCH(double, first);
        QFETCH(double, step);
        QFETCH(double, error);
        constexpr int rows = 400;
        const RowBound bound(first, step, error, rows);
        QVERIFY(bound.usable());
        for (int row = 0; row < rows; ++row) {
            const double value = first + row * step;
            const RowBound::Fixed at = bound.at(row);
            const bool nearInteger = std::ceil(value - error) != std::ceil(value + error) || std::floor(value) == value;
            if (nearInteger)
                QVERIFY2(!at.sure(), qPrintable(QStringLiteral("row %1").arg(row)));
            if (std::abs(value - std::nearbyint(value)) > 0x1p-12)
                QVERIFY2(at.sure(), qPrintable(QStringLiteral("row %1").arg(row)));
            if (at.sure()) {
                QCOMPARE(at.ceil(), static_cast<std::int64_t>(std::ceil(value)));
                QCOMPARE(at.floor(), static_cast<std::int64_t>(std::floor(value)));
            }
            // What holds whether sure or not, for any value within the error.
            for (const double v : {value - error, value, value + error}) {
                QVERIFY(at.ceilAtMost() >= static_cast<std::int64_t>(std::ceil(v)));
                QVERIFY(at.floorAtLeast() <= static_cast<std::int64_t>(std::floor(v)));
                QVERIFY(static_cast<double>(at.low()) <= v * 0x1p32);
                QVERIFY(static_cast<double>(at.high()) >= v * 0x1p32);
            }
        }
    }

    // Values beyond what fixed point holds, or errors too wide to tell anything, are refused.
    void refusesWhatItCannotHold_data()
    {
        QTest::addColumn<double>("first");
        QTest::addColumn<double>("step");
        QTest::addColumn<double>("error");
        QTest::newRow("far value") << 3e9 << 0.0 << 0.0;
        QTest::newRow("far after many rows") << 0.0 << 1e7 << 0.0;
        QTest::newRow("wide error") << 0.0 << 1.0 << 0.1;
        QTest::newRow("not a number") << std::nan("") << 1.0 << 0.0;
    }

    void refusesWhatItCannotHold()
    {
        QFETCH(double, first);
        QFETCH(double, step);
        QFETCH(double, error);
        QVERIFY(!RowBound(first, step, error, 1000).usable());
    }
};

QTEST_MAIN(RowBoundTest)
#include "tst_rowbound.moc"
