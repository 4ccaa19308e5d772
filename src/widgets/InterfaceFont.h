#pragma once

#include <QFont>

// The one font of the program's own windows, labels and menus: a fixed pixel size, so
// that a 13-pixel label holds one line of it whatever the screen's DPI.
QFont interfaceFont();
