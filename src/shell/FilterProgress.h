#pragma once

#include <QDialog>

class QLabel;
class QPushButton;
class frmMain;

// The way out of a filter that runs long. While it lives the main window takes no input
// (a long operation) and the pointer is busy; after half a second this small window comes
// up with the filter's name and a Stop button. Escape anywhere, Stop and the window's close
// box all end in Stop(), which asks the running program to end. Closing the main window
// meanwhile asks whether to stop the filter and close; see closeWanted().
class FilterProgress : public QDialog {
    Q_OBJECT
public:
    // caption: the filter's name as its menu item shows it.
    FilterProgress(frmMain& main, const QString& caption);
    ~FilterProgress() override;

    static constexpr int ShowDelayMs = 500;

    QLabel* const lblRunning;
    QPushButton* const cmdStop;

    // Ends the filter program and what it started; the run then ends as stopped.
    void Stop();
    // The main window was asked to close: asks whether to stop the filter and close.
    void CloseRequested();
    // The user chose to stop the filter to close the main window: close it once the
    // filter's run is over.
    bool closeWanted() const { return closeWanted_; }

    void reject() override;

protected:
    void closeEvent(QCloseEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    frmMain& main_;
    const QString caption_;
    bool stopping_ = false;
    bool closeWanted_ = false;
};
