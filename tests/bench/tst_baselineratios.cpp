/*
 * Checks ratiosToBaselineBeside on hand-made runs. Every row expects each figure's time divided by
 * the smaller of the nearest memcpy before and after it, taking the one side present when the
 * other is missing, and no entry for a figure with no memcpy at all; baselineSeconds records which
 * memcpy was used.
 */
#include "../../bench/BaselineRatios.h"

#include <QTest>

// Declared so the vectors can be test data columns read by QFETCH.
Q_DECLARE_METATYPE(std::vector<Measured>)
Q_DECLARE_METATYPE(std::vector<Ratio>)

namespace {

// Times in milliseconds, to read the tables; "m" is a memcpy baseline, any other name a figure.
std::vector<Measured> runOf(std::initializer_list<std::pair<const char*, double>> runs)
{
    std::vector<Measured> result;
    // Milliseconds become seconds (20 becomes 0.020); only the name m is marked as a baseline.
    for (const auto& [name, milliseconds] : runs)
        result.push_back({name, milliseconds / 1000, std::string(name) == "m"});
    return result;
}

} // namespace

class TestBaselineRatios : public QObject {
    Q_OBJECT
private slots:
    void eachFigureComparesWithTheMemcpyBesideIt_data()
    {
        QTest::addColumn<std::vector<Measured>>("runs");
        QTest::addColumn<std::vector<Ratio>>("expected");
        QTest::newRow("steady machine")
            << runOf({{"m", 10}, {"invert", 20}, {"m", 10}, {"flip", 15}, {"m", 10}})
            << std::vector<Ratio>{{"invert", 2.0, 0.010}, {"flip", 1.5, 0.010}};
        QTest::newRow("one slow memcpy at the start lowers no ratio")
            << runOf({{"m", 40}, {"invert", 20}, {"m", 10}, {"flip", 15}, {"m", 10}})
            << std::vector<Ratio>{{"invert", 2.0, 0.010}, {"flip", 1.5, 0.010}};
        QTest::newRow("one slow memcpy between two figures lowers neither")
            << runOf({{"m", 10}, {"invert", 20}, {"m", 40}, {"flip", 15}, {"m", 10}})
            << std::vector<Ratio>{{"invert", 2.0, 0.010}, {"flip", 1.5, 0.010}};
        // invert lies between 10 and 20 and uses 10 for 2.0; flip lies between 20 and 20 for 1.5;
        // blit lies between 20 and 10 and uses 10 for 1.0.
        QTest::newRow("a slow stretch of the run: the figure in it is measured in it")
            << runOf({{"m", 10}, {"invert", 20}, {"m", 20}, {"flip", 30}, {"m", 20}, {"blit", 10}, {"m", 10}})
            << std::vector<Ratio>{{"invert", 2.0, 0.010}, {"flip", 1.5, 0.020}, {"blit", 1.0, 0.010}};
        QTest::newRow("a filter kept the memcpy before the figure only")
            << runOf({{"m", 10}, {"invert", 20}})
            << std::vector<Ratio>{{"invert", 2.0, 0.010}};
        QTest::newRow("a filter kept the memcpy after the figure only")
            << runOf({{"invert", 20}, {"m", 10}})
            << std::vector<Ratio>{{"invert", 2.0, 0.010}};
        // invert and flip both see 10 before and 20 after, so both divide by 10: 20 / 10 and 30 /
        // 10.
        QTest::newRow("figures side by side share the memcpy on each side")
            << runOf({{"m", 10}, {"invert", 20}, {"flip", 30}, {"m", 20}})
            << std::vector<Ratio>{{"invert", 2.0, 0.010}, {"flip", 3.0, 0.010}};
        QTest::newRow("no memcpy in the run: no ratios")
            << runOf({{"invert", 20}, {"flip", 30}})
            << std::vector<Ratio>{};
    }
    void eachFigureComparesWithTheMemcpyBesideIt()
    {
        QFETCH(std::vector<Measured>, runs);
        QFETCH(std::vector<Ratio>, expected);
        const std::vector<Ratio> ratios = ratiosToBaselineBeside(runs);
        // Sizes are compared first so the loop never indexes past the expected list.
        QCOMPARE(ratios.size(), expected.size());
        for (size_t i = 0; i < ratios.size(); ++i) {
            QCOMPARE(QString::fromStdString(ratios[i].name), QString::fromStdString(expected[i].name));
            // QCOMPARE on doubles is fuzzy, so 0.020 / 0.010 need not come out as exactly 2.0.
            QCOMPARE(ratios[i].ratio, expected[i].ratio);
            QCOMPARE(ratios[i].baselineSeconds, expected[i].baselineSeconds);
        }
    }
};

QTEST_MAIN(TestBaselineRatios)
#include "tst_baselineratios.moc"
