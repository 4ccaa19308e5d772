/*
 * Intercepts pthread_create so that a live ThreadStarts can count each thread start and refuse
 * those beyond its allowance with EAGAIN. The counters are atomics shared between the hook, which
 * runs on whatever thread starts one, and the object.
 */
#include "ThreadStarts.h"

#include <atomic>
#include <cerrno>
#include <dlfcn.h>
#include <pthread.h>

namespace {

std::atomic<bool> watching {false};
std::atomic<int> allowedStarts {ThreadStarts::Unlimited};
std::atomic<int> askedStarts {0};
std::atomic<int> refusedStarts {0};

using StartFunction = int (*)(pthread_t*, const pthread_attr_t*, void* (*)(void*), void*);

} // namespace

// Every thread of the test program, Qt's included, starts here; the start goes on to the
// next definition (the sanitizers' or the system's).
extern "C" int pthread_create(pthread_t* thread, const pthread_attr_t* attributes, void* (*run)(void*),
                              void* argument)
{
    // The next definition is looked up once, on the first start, and reused after that.
    static const auto next = reinterpret_cast<StartFunction>(dlsym(RTLD_NEXT, "pthread_create"));
    if (watching) {
        // Post-increment numbers the starts from 0; with allowed 2, starts 0 and 1 pass and the
        // third, numbered 2, is refused.
        const int asked = askedStarts++;
        const int allowed = allowedStarts;
        if (allowed != ThreadStarts::Unlimited && asked >= allowed) {
            ++refusedStarts;
            return EAGAIN;
        }
    }
    return next(thread, attributes, run, argument);
}

ThreadStarts::ThreadStarts(int allowed)
{
    askedStarts = 0;
    refusedStarts = 0;
    // The counters and the allowance are set before watching turns on, so the hook never counts
    // against stale values.
    allowedStarts = allowed;
    watching = true;
}

ThreadStarts::~ThreadStarts()
{
    watching = false;
}

int ThreadStarts::asked() const
{
    return askedStarts;
}

int ThreadStarts::refused() const
{
    return refusedStarts;
}
