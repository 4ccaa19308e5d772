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

// A line of a swatch file that is not a swatch. It is kept, so that writing the palette
// back leaves it in the file as the user wrote it.
struct KeptSwatchLine {
    int lineNumber = 0;     // counted from 1, empty lines included
    int swatchesBefore = 0; // the swatches that stand before it in the file
    QByteArray bytes;       // the line as read, without its line end
};

struct SwatchFileContent {
    QList<SwatchEntry> swatches;
    QList<KeptSwatchLine> keptLines; // in file order
};

// The swatches of a swatch file, one a line: the colour as a decimal 32-bit number (a
// minus sign only before a negative one), one blank, the name. A number alone is a
// swatch without a name; names lose their surrounding blanks. Empty lines are dropped;
// every other line that is not of this form is kept as it is.
SwatchFileContent ParseSwatchFile(const QByteArray& bytes);

// The text of a swatch file: one line per swatch in order, the colour in decimal, one
// blank and the name, each ending in CR LF, and one more CR LF at the end. UTF-8. A line
// break inside a name is written as a blank, so every swatch stays one line. Each kept
// line goes back, byte for byte, after the swatches that stood before it.
QByteArray SwatchFileText(const QList<SwatchEntry>& swatches, const QList<KeptSwatchLine>& keptLines = {});

// Replaces the file at path with that text in one step: on failure the old file is left
// as it was and the reason is returned; an empty string means success.
QString WriteSwatchFile(const QString& path, const QList<SwatchEntry>& swatches,
                        const QList<KeptSwatchLine>& keptLines);
