#pragma once

// For tests: the threads the program asks the system to start. While a ThreadStarts lives,
// every start it sees is counted, and each one after the first `allowed` is refused as the
// system refuses a thread it has no memory for. One at a time.
class ThreadStarts {
public:
    static constexpr int Unlimited = -1;

    explicit ThreadStarts(int allowed = Unlimited);
    ~ThreadStarts();
    ThreadStarts(const ThreadStarts&) = delete;
    ThreadStarts& operator=(const ThreadStarts&) = delete;

    // The starts asked for since this began, refused ones included.
    int asked() const;
    // Of those, the ones refused.
    int refused() const;
};
