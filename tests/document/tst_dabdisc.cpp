#include "document/tools/DabDisc.h"

#include <QTest>

#include <tuple>
#include <vector>

namespace {

using Step = std::tuple<int, int, int>; // dx, dy, ring

// The disc walk in its plainest form: every ring scans the whole square of its radius and
// skips the offsets outside its circle or already taken by an inner ring.
std::vector<Step> plainWalk(int size, int rings)
{
    std::vector<Step> steps;
    if (rings < 1)
        return steps;
    const int side = 2 * size + 1;
    std::vector<char> visited(static_cast<size_t>(side * side), 0);
    for (int i = 1; i <= rings; ++i) {
        const int r = toInt32(static_cast<double>(size) / rings * i);
        for (int dx = -r; dx <= r; ++dx)
            for (int dy = -r; dy <= r; ++dy) {
                const size_t at = static_cast<size_t>((dx + size) * side + dy + size);
                if (visited[at] || dx * dx + dy * dy > r * r)
                    continue;
                steps.emplace_back(dx, dy, i);
                visited[at] = 1;
            }
    }
    return steps;
}

std::vector<Step> discWalk(int size, int rings)
{
    std::vector<Step> steps;
    walkDisc(size, rings, [&](int dx, int dy, int ring) { steps.emplace_back(dx, dy, ring); });
    return steps;
}

} // namespace

class TestDabDisc : public QObject {
    Q_OBJECT
private slots:
    void ringCounts_data()
    {
        QTest::addColumn<int>("size");
        QTest::addColumn<int>("rings");
        for (const auto& [size, rings] : std::vector<std::pair<int, int>>{
                 {1, 0}, {2, 1}, {3, 2}, {5, 2}, {7, 4}, {10, 5}, {99, 50}, {100, 50}})
            QTest::addRow("%d", size) << size << rings;
    }

    void ringCounts()
    {
        QFETCH(int, size);
        QFETCH(int, rings);
        QCOMPARE(DabRings(size), rings);
    }

    // Same offsets, same rings, same order as the plain walk, for every size the option bar
    // offers and for ring counts other than the tools'.
    void walksLikeThePlainScan()
    {
        for (int size = 1; size <= 100; ++size) {
            for (const int rings : {DabRings(size), 1, 7}) {
                const std::vector<Step> expected = plainWalk(size, rings);
                if (discWalk(size, rings) != expected)
                    QFAIL(qPrintable(QString("size %1, %2 rings").arg(size).arg(rings)));
            }
        }
    }
};

QTEST_MAIN(TestDabDisc)
#include "tst_dabdisc.moc"
