#include "raster/RowTeam.h"

#include <QTest>

#include <atomic>
#include <system_error>
#include <thread>
#include <vector>

namespace {

// How many times each row of first..last was painted, and the parts as they came.
struct Painted {
    std::vector<std::atomic<int>> times;
    std::vector<std::atomic<int>> partStarts; // per row: how many parts started there

    explicit Painted(int rows) : times(static_cast<size_t>(rows)), partStarts(static_cast<size_t>(rows)) {}
};

// Paints rows first..last (of a picture of `rows` rows) through the team and checks that
// every row of the range was painted exactly once, none outside it, and that the parts were
// as many as the sharing allows: at least rowsPerPart rows each, one per thread at most.
void paintAndCheck(RowTeam& team, int rows, int first, int last, RowTeam::Sharing sharing)
{
    Painted painted(rows);
    std::atomic<int> parts{0};
    std::atomic<int> shortest{rows + 1};
    team.paintRows(first, last, sharing, [&](int from, int to) {
        ++parts;
        int length = to - from + 1;
        int seen = shortest.load();
        while (length < seen && !shortest.compare_exchange_weak(seen, length)) {
        }
        for (int y = from; y <= to; ++y)
            ++painted.times[static_cast<size_t>(y)];
    });
    for (int y = 0; y < rows; ++y) {
        const int expected = (y >= first && y <= last) ? 1 : 0;
        QCOMPARE(painted.times[static_cast<size_t>(y)].load(), expected);
    }
    const int count = last - first + 1;
    if (count <= 0) {
        QCOMPARE(parts.load(), 0);
        return;
    }
    const int wanted = count < sharing.leastRows ? 1 : std::clamp(count / sharing.rowsPerPart, 1, team.threads());
    QCOMPARE(parts.load(), wanted);
    if (wanted > 1)
        QVERIFY(shortest.load() >= sharing.rowsPerPart);
}

} // namespace

class RowTeamTest : public QObject {
    Q_OBJECT
private slots:
    // Every row once, whatever the number of parts against the number of threads.
    void paintsEveryRowOnce_data()
    {
        QTest::addColumn<int>("first");
        QTest::addColumn<int>("last");
        QTest::addColumn<int>("leastRows");
        QTest::addColumn<int>("rowsPerPart");
        QTest::newRow("nothing") << 5 << 4 << 0 << 1;
        QTest::newRow("one row") << 7 << 7 << 0 << 1;
        QTest::newRow("fewer rows than a part") << 0 << 9 << 0 << 64;
        QTest::newRow("fewer rows than worth sharing") << 0 << 199 << 200 << 10;
        QTest::newRow("two parts") << 0 << 129 << 0 << 64;
        QTest::newRow("three parts, odd rows") << 3 << 200 << 0 << 64;
        QTest::newRow("a part a thread") << 0 << 399 << 400 << 100;
        QTest::newRow("more parts than threads") << 0 << 999 << 0 << 1;
        QTest::newRow("a row a part") << 10 << 13 << 0 << 1;
    }

    void paintsEveryRowOnce()
    {
        QFETCH(int, first);
        QFETCH(int, last);
        QFETCH(int, leastRows);
        QFETCH(int, rowsPerPart);
        RowTeam team(4);
        // Many jobs one after the other, so that threads that wake late or not at all meet
        // every kind of part their turn.
        for (int round = 0; round < 300; ++round) {
            paintAndCheck(team, 1000, first, last, {leastRows, rowsPerPart});
            if (QTest::currentTestFailed())
                return;
        }
    }

    // Jobs of all sizes in turn: a thread left without a part in one job never paints with a
    // part of another.
    void jobsOfChangingSize()
    {
        RowTeam team(6);
        for (int round = 0; round < 2000; ++round) {
            paintAndCheck(team, 700, 0, (round * 37) % 700, {0, 100});
            if (QTest::currentTestFailed())
                return;
        }
    }

    // A part that asks the team again, and two threads drawing at once: the rows are painted
    // all the same, by the caller alone where the team is taken.
    void busyTeam()
    {
        RowTeam team(4);
        std::vector<std::atomic<int>> times(4000);
        team.paintRows(0, 3, {0, 1}, [&](int from, int to) {
            for (int part = from; part <= to; ++part)
                team.paintRows(part * 1000, part * 1000 + 999, {0, 10}, [&](int a, int b) {
                    for (int y = a; y <= b; ++y)
                        ++times[static_cast<size_t>(y)];
                });
        });
        for (const std::atomic<int>& t : times)
            QCOMPARE(t.load(), 1);

        std::vector<std::atomic<int>> left(5000);
        std::vector<std::atomic<int>> right(5000);
        const auto paintMany = [&](std::vector<std::atomic<int>>& rows) {
            for (int round = 0; round < 200; ++round)
                team.paintRows(0, 4999, {0, 50}, [&](int a, int b) {
                    for (int y = a; y <= b; ++y)
                        ++rows[static_cast<size_t>(y)];
                });
        };
        std::thread other([&] { paintMany(right); });
        paintMany(left);
        other.join();
        for (size_t y = 0; y < left.size(); ++y) {
            QCOMPARE(left[y].load(), 200);
            QCOMPARE(right[y].load(), 200);
        }
    }

    // The system gives only some of the threads asked for (short of memory or of threads):
    // the team works with those it started, the caller's own at least, and paints every row.
    void fewerThreadsThanAsked_data()
    {
        QTest::addColumn<int>("given");
        QTest::newRow("none") << 0;
        QTest::newRow("one") << 1;
        QTest::newRow("all but one") << 4;
    }

    void fewerThreadsThanAsked()
    {
        QFETCH(int, given);
        int started = 0;
        const RowTeam::StartThread start = [&](std::function<void()> work) {
            if (started == given)
                throw std::system_error(std::make_error_code(std::errc::resource_unavailable_try_again));
            ++started;
            return RowTeam::startThread(std::move(work));
        };
        RowTeam team(6, start);
        QCOMPARE(team.threads(), given + 1);
        for (int round = 0; round < 300; ++round) {
            paintAndCheck(team, 1000, 0, 999, {0, 1});
            paintAndCheck(team, 1000, 3, 200, {0, 64});
            if (QTest::currentTestFailed())
                return;
        }
    }
};

QTEST_MAIN(RowTeamTest)
#include "tst_rowteam.moc"
