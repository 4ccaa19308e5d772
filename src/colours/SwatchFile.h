#pragma once

#include "raster/ColorValue.h"

#include <QByteArray>
#include <QList>
#include <QString>

struct SwatchEntry {
    ColorValue color = 0;
    QString name;
};

// Text as read from a file: UTF-8, and any byte that is not part of valid UTF-8 read
// as Windows-1252.
QString decodeTextFile(const QByteArray& bytes);

// The swatches of a swatch file, one a line: the colour in decimal, one blank, the
// name. Empty lines and lines without a whole number before the first blank are
// skipped; a number alone is a swatch without a name; names lose their surrounding
// blanks.
QList<SwatchEntry> ParseSwatchFile(const QByteArray& bytes);

// The text of a swatch file: one line per swatch in order, the colour in decimal, one
// blank and the name, each ending in CR LF, and one more CR LF at the end. UTF-8. A line
// break inside a name is written as a blank, so every swatch stays one line.
QByteArray SwatchFileText(const QList<SwatchEntry>& swatches);

// Replaces the file at path with the swatches in one step: on failure the old file is
// left as it was and the reason is returned; an empty string means success.
QString WriteSwatchFile(const QString& path, const QList<SwatchEntry>& swatches);
