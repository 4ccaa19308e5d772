#pragma once

// Input as a user gives it, made by the X server's test extension (through xdotool): it
// reaches the program through the window system, so the window manager, the pointer grab
// and modal windows treat it as they treat a real mouse and keyboard. Only for the tests
// that run on a desktop of their own. A step that cannot be made stops the test program
// with a message.

#include <QPoint>
#include <Qt>
#include <QString>

class QWidget;

namespace DesktopInput {

void moveTo(QPoint global);
void press(Qt::MouseButton button);
void release(Qt::MouseButton button);
void pressLeft();
void releaseLeft();
// Keys as xdotool names them, pressed and released in turn: "ctrl+n", "Escape", "b".
void keys(const QString& names);
// Text typed key by key, as a user types it.
void type(const QString& text);
// Asks the window manager to activate the top-level window of `widget`, as a click on its
// frame or a window switcher would.
void activate(const QWidget& widget);

} // namespace DesktopInput
