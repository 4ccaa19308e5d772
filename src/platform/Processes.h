#pragma once

#include <QString>
#include <QStringList>

struct ProcessOutcome {
    enum class Status { Finished, FailedToStart, Crashed, Stopped };
    Status status = Status::FailedToStart;
    int exitCode = 0;
    QString errorText;
};

// Runs external programs with an argument list, never through a shell.
class Processes {
public:
    virtual ~Processes() = default;
    // Starts the program and waits for its end while the event loop keeps the windows
    // painted (user input meanwhile is the caller's business).
    virtual ProcessOutcome runAndWait(const QString& program, const QStringList& arguments) = 0;
    // Ends the program runAndWait is waiting for and every process it started; runAndWait
    // then answers Stopped. Does nothing when no program runs.
    virtual void stop() = 0;
};
