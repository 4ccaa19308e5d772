#pragma once

#include <QFont>

// The one font of the program's own windows, labels and menus, at a fixed pixel size:
// a 13-pixel label holds one line of it, and every option-bar caption ends before the
// control beside it, whatever the screen's DPI.
QFont interfaceFont();
