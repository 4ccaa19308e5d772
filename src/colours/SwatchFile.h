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
