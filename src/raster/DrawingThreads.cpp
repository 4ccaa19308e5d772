#include "raster/DrawingThreads.h"

#include <QSemaphore>
#include <QThreadPool>

#include <cstdio>
#include <cstdlib>
#include <memory>

namespace {

// How long the start waits for a thread the system may not give.
constexpr int StartWaitMs = 1000;

} // namespace

bool keepDrawingThreads()
{
    QThreadPool& pool = *QThreadPool::globalInstance();
    pool.setExpiryTimeout(-1);
    // Each task holds its thread until all have started, so each starts a thread of its own.
    // The gate outlives this function for a task whose thread never ran.
    struct Gate {
        QSemaphore started;
        QSemaphore go;
    };
    const auto gate = std::make_shared<Gate>();
    const int threads = pool.maxThreadCount();
    for (int i = 0; i < threads; ++i)
        pool.start([gate] {
            gate->started.release();
            gate->go.acquire();
        });
    const bool allStarted = gate->started.tryAcquire(threads, StartWaitMs);
    gate->go.release(threads);
    return allStarted;
}

void endWithoutWaitingForDrawingThreads(int code)
{
    std::fflush(nullptr);
    std::_Exit(code);
}
