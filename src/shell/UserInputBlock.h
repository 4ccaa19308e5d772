#pragma once

#include <QObject>

// While it lives, the application drops every keyboard, mouse, wheel, touch and
// shortcut event: the windows keep being painted, but nothing the user does gets through.
class UserInputBlock : public QObject {
public:
    UserInputBlock();
    ~UserInputBlock() override;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;
};
