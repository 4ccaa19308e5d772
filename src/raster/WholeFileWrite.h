#pragma once

#include <QString>

#include <functional>

class QIODevice;

// Writes the file at `path` whole or not at all: `write` puts the content on the device it
// is handed and says whether all of it went; the file is replaced only then. Returns an empty
// text on success, else what went wrong; on failure an existing file keeps its old content.
QString writeWholeFile(const QString& path, const std::function<bool(QIODevice&)>& write);
