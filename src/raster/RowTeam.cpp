/*
 * Splits a job's rows into contiguous parts and hands each worker its part through a slot that
 * carries the job number, waking sleepers through `bell_`. The caller paints part 0 itself. A
 * worker claims its part by moving it from waiting to taken with a compare-exchange, paints it,
 * and marks it done. The caller then takes back any part still waiting, or spins until that part
 * is done. `busy_` lets only one job use the parts at a time.
 */
#include "raster/RowTeam.h"

#include <algorithm>
#include <new>
#include <system_error>

#if defined(__x86_64__) || defined(__i386__)
#include <immintrin.h>
#endif

namespace {

// About a tenth of a millisecond of watching before a thread sleeps.
constexpr int kWatchRounds = 4096;

void pauseBriefly()
{
#if defined(__x86_64__) || defined(__i386__)
    _mm_pause();
#endif
}

int coresToUse()
{
    constexpr int kMostThreads = 8;
    // hardware_concurrency() may report 0, so the clamp keeps at least one thread.
    return std::clamp(static_cast<int>(std::thread::hardware_concurrency()), 1, kMostThreads);
}

} // namespace

RowTeam& RowTeam::shared()
{
    static RowTeam team(coresToUse());
    return team;
}

std::thread RowTeam::startThread(std::function<void()> work)
{
    return std::thread(std::move(work));
}

RowTeam::RowTeam(int threads, const StartThread& start)
    : parts_(static_cast<size_t>(std::max(threads, 1)))
{
    // If starting stops part way, parts_ keeps spare slots, but threads() counts only started
    // workers, and run never hands out more parts than that.
    try {
        // Reserved first, so that a thread once started always finds its place.
        workers_.reserve(parts_.size() - 1);
        for (size_t i = 1; i < parts_.size(); ++i)
            workers_.push_back(start([this, i] { serve(static_cast<int>(i)); }));
    } catch (const std::system_error&) {
        // No more threads to be had: the team is the ones started so far.
    } catch (const std::bad_alloc&) {
    }
}

RowTeam::~RowTeam()
{
    stopping_.store(true, std::memory_order_release);
    bell_.fetch_add(1, std::memory_order_release);
    bell_.notify_all();
    for (std::thread& worker : workers_)
        worker.join();
}

void RowTeam::run(int first, int last, Sharing sharing, Task task, void* target)
{
    // Counted in 64 bits so that, for example, first = INT_MIN and last = INT_MAX cannot overflow.
    const std::int64_t rows = std::int64_t{last} - first + 1;
    if (rows <= 0)
        return;
    // For example, 1000 rows with Sharing{256, 32} and 8 threads gives 1000 / 32 = 31, clamped to
    // 8 parts; 200 rows are below 256, so one part.
    const std::int64_t wanted =
        rows < sharing.leastRows ? 1 : std::clamp<std::int64_t>(rows / std::max(sharing.rowsPerPart, 1), 1, threads());
    if (wanted == 1 || busy_.exchange(true, std::memory_order_acquire)) {
        task(target, first, last);
        return;
    }
    const auto count = static_cast<int>(wanted);
    // With 1000 rows in 8 parts, part i starts at first + 125i, and rowOf(count) is last + 1, so
    // the parts cover every row once.
    const auto rowOf = [&](int part) { return first + static_cast<int>(rows * part / count); };

    // The job number sits above the two standing bits; starting from 1, it never matches the
    // initial done state of job 0.
    const std::uint64_t job = ++jobs_ << 2;
    for (int i = 1; i < count; ++i) {
        Part& part = parts_[static_cast<size_t>(i)];
        part.task = task;
        part.target = target;
        part.from = rowOf(i);
        part.to = rowOf(i + 1) - 1;
        part.state.store(job | kWaiting, std::memory_order_release);
    }
    bell_.fetch_add(1, std::memory_order_release);
    bell_.notify_all();

    task(target, first, rowOf(1) - 1);
    for (int i = 1; i < count; ++i) {
        Part& part = parts_[static_cast<size_t>(i)];
        std::uint64_t expected = job | kWaiting;
        // Exactly one of the caller and the worker wins this exchange; the loser never paints the
        // part.
        if (part.state.compare_exchange_strong(expected, job | kTaken, std::memory_order_acquire)) {
            task(target, part.from, part.to);
            continue;
        }
        while (part.state.load(std::memory_order_acquire) != (job | kDone))
            pauseBriefly();
    }
    busy_.store(false, std::memory_order_release);
}

void RowTeam::serve(int index)
{
    Part& part = parts_[static_cast<size_t>(index)];
    for (;;) {
        // Watch the part for a while, then sleep until the bell rings. The bell is read
        // before the part, so a job handed out in between still wakes the thread.
        std::uint64_t state = part.state.load(std::memory_order_acquire);
        for (int round = 0; (state & kStandingMask) != kWaiting; ++round) {
            if (stopping_.load(std::memory_order_acquire))
                return;
            if (round < kWatchRounds) {
                pauseBriefly();
            } else {
                const std::uint32_t heard = bell_.load(std::memory_order_acquire);
                state = part.state.load(std::memory_order_acquire);
                if ((state & kStandingMask) == kWaiting)
                    break;
                bell_.wait(heard, std::memory_order_acquire);
                round = 0;
            }
            state = part.state.load(std::memory_order_acquire);
        }
        if (!part.state.compare_exchange_strong(state, state | kTaken, std::memory_order_acquire))
            continue;
        part.task(part.target, part.from, part.to);
        // Done is stored with this job's number, which is the value the caller waits for.
        part.state.store((state & ~kStandingMask) | kDone, std::memory_order_release);
    }
}
