#pragma once

#include <QElapsedTimer>
#include <QObject>

class frmMain;

// A long command's stay on the main window: while it lives the progress display shows,
// the window refuses to close and the user's input is dropped; progress() moves the bar
// and lets the window repaint, at most every 30 ms.
class LongOperation : public QObject {
public:
    explicit LongOperation(frmMain& main);
    ~LongOperation() override;
    LongOperation(const LongOperation&) = delete;
    LongOperation& operator=(const LongOperation&) = delete;

    // `done` of `total` steps are finished.
    void progress(int done, int total);

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    frmMain& main_;
    QElapsedTimer sinceEvents_;
};
