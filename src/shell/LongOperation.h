#pragma once

#include <QElapsedTimer>

class frmMain;

// A long command's stay on the main window: while it lives the progress display shows,
// and the main window's long-operation state makes it refuse to close and drop the user's
// input; progress() moves the bar and lets the window repaint, at most every 30 ms.
class LongOperation {
public:
    explicit LongOperation(frmMain& main);
    ~LongOperation();
    LongOperation(const LongOperation&) = delete;
    LongOperation& operator=(const LongOperation&) = delete;

    // `done` of `total` steps are finished.
    void progress(int done, int total);

private:
    frmMain& main_;
    QElapsedTimer sinceEvents_;
};
