#pragma once

#include <QWidget>

class QLabel;

// The start-up window: a frameless, stay-on-top picture of 401 x 301 pixels with a
// status line that start-up rewrites as it goes.
class frmSplash : public QWidget {
    Q_OBJECT
public:
    static constexpr int Width = 401;
    static constexpr int Height = 301;

    frmSplash();

    QLabel& lblStatus() { return *lblStatus_; }
    // Shows the status text and lets pending window events run, so that it is drawn.
    void setStatus(const QString& text);

signals:
    void statusShown(const QString& text);

private:
    QLabel* lblStatus_;
};
