#pragma once

#include "document/AppState.h"

#include <QCursor>

#include <array>

// The canvas cursors of the tools, indexed by tool number: a 32 x 32 picture each,
// with the point that aims.
std::array<QCursor, ToolCount> LoadToolCursors();
