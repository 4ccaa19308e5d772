#pragma once

#include <QDialog>
#include <QPoint>

class QPushButton;

// The Preferences window (object name "Form1"): a resizable window with only an OK
// button, which keeps its place at the bottom-right corner. OK, Enter, Escape and the
// close box close it. It blocks nothing, opens where the window manager puts it, is
// deleted when it closes and goes with its parent.
class PreferencesWindow : public QDialog {
    Q_OBJECT
public:
    explicit PreferencesWindow(QWidget* parent);

    QPushButton* const Command1;

protected:
    void showEvent(QShowEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;

private:
    QPoint okFromCorner_; // the bottom-right corner less OK's top-left
};
