#pragma once

#include <atomic>
#include <cstdint>
#include <functional>
#include <thread>
#include <type_traits>
#include <vector>

// A team of threads, one per core, that paints the rows of one drawing operation side by
// side: a long line or a gradient spends its time waiting for rows that lie far apart in
// memory to load, and the cores wait for theirs at the same time. The rows are split into
// contiguous parts, each painted by one thread; a part must not write outside its rows.
//
// The caller paints the first part and takes back any part whose thread has not started it,
// so a sleeping team never holds a drawing up. After a job the threads watch for the next one
// for a short while, then sleep until woken. When the team is busy (a part asking for the
// team, or another thread drawing), the rows are painted by the caller alone.
//
// A thread the system cannot give (short of memory, or of threads) leaves the team smaller:
// it works with the threads it could start, the caller's own at least, and paints the same rows.
class RowTeam {
public:
    // The team the drawing code shares, started on first use.
    static RowTeam& shared();

    // Starts one thread of the team running `work`, or throws std::system_error when the
    // system has none to give, as std::thread does.
    using StartThread = std::function<std::thread(std::function<void()> work)>;
    static std::thread startThread(std::function<void()> work);

    // A team of `threads` threads, the caller's among them, as far as `start` can start them.
    explicit RowTeam(int threads, const StartThread& start = startThread);
    ~RowTeam();
    RowTeam(const RowTeam&) = delete;
    RowTeam& operator=(const RowTeam&) = delete;

    // How a job's rows are shared out: not at all below `leastRows` rows, else in parts of
    // at least `rowsPerPart` rows, one part a thread at most.
    struct Sharing {
        int leastRows;
        int rowsPerPart;
    };

    // Calls paint(from, to) for contiguous parts covering first..last, as `sharing` says,
    // and returns when all are painted.
    template <typename Paint>
    void paintRows(int first, int last, Sharing sharing, Paint&& paint)
    {
        using Target = std::remove_reference_t<Paint>;
        run(first, last, sharing, [](void* target, int from, int to) { (*static_cast<Target*>(target))(from, to); },
            const_cast<void*>(static_cast<const void*>(&paint)));
    }

    // The threads that paint a job's parts, the caller's among them.
    int threads() const { return static_cast<int>(workers_.size()) + 1; }

private:
    using Task = void (*)(void* target, int from, int to);
    // Where a part stands, in the low bits of its state; the job's number above them. Before
    // the first job every part stands done, so no thread takes one.
    static constexpr std::uint64_t kWaiting = 0;
    static constexpr std::uint64_t kTaken = 1;
    static constexpr std::uint64_t kDone = 2;
    static constexpr std::uint64_t kStandingMask = 3;

    // One part of the job in hand. `state` holds the job's number and where the part stands,
    // so that a thread that wakes late can never take a part of a later job for its own.
    struct alignas(64) Part {
        std::atomic<std::uint64_t> state{kDone};
        Task task = nullptr;
        void* target = nullptr;
        int from = 0;
        int to = -1;
    };

    void run(int first, int last, Sharing sharing, Task task, void* target);
    void serve(int index);

    std::vector<Part> parts_; // part 0 is the caller's; part i is worker i - 1's, if it started
    std::vector<std::thread> workers_;
    std::atomic<bool> busy_{false};
    std::uint64_t jobs_ = 0;
    alignas(64) std::atomic<std::uint32_t> bell_{0};
    std::atomic<bool> stopping_{false};
};
