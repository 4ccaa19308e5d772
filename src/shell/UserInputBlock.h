#pragma once

#include <QObject>
#include <QPointer>

class QWidget;

// While it lives, the application drops every keyboard, mouse, wheel, touch and
// shortcut event: the windows keep being painted, but nothing the user does gets through.
// Input for the one window let through still gets there, and so does input for a modal
// window shown meanwhile (a question the program asks).
class UserInputBlock : public QObject {
public:
    UserInputBlock();
    ~UserInputBlock() override;

    // Input for `window` and the widgets in it gets through.
    void letThrough(QWidget* window);

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    QPointer<QWidget> letThrough_;
};
