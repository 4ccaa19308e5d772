#pragma once

#include <functional>

class QWidget;

// Runs act on the next modal widget as soon as it is shown, checking every 10 ms. Call it
// before the code that opens the dialog; act must close the dialog. When no modal widget
// shows within 10 seconds the test program stops with a message, so no test waits on a
// dialog for ever.
void whenModalOpens(std::function<void(QWidget*)> act);
