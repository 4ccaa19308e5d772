#pragma once

#include "platform/Processes.h"

#include <QPointer>

class QProcess;

// Runs programs with QProcess; their output goes to this program's own output. Each program
// leads a process group of its own, so stop() reaches whatever it started: the group is
// asked to end (SIGTERM) and, what is left of it a second later or once the program has
// ended, is killed (SIGKILL).
class QtProcesses : public Processes {
public:
    ProcessOutcome runAndWait(const QString& program, const QStringList& arguments) override;
    void stop() override;

private:
    QPointer<QProcess> running_;
    bool stopping_ = false;
};
