#pragma once

#include "platform/Processes.h"

// Runs programs with QProcess; their output goes to this program's own output.
class QtProcesses : public Processes {
public:
    ProcessOutcome runAndWait(const QString& program, const QStringList& arguments) override;
};
