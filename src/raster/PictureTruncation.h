#pragma once

#include <QByteArrayView>

// Whether a JPEG or GIF file ends before its first picture is complete (a JPEG: before
// its end marker, after whole segments and at least one scan). Qt's readers decode such
// files without an error, filling what is missing with grey or leaving it out. Other
// formats, and files that are not JPEG or GIF, answer false.
bool endsBeforeFirstPicture(QByteArrayView file);

// Whether the runs of a run-length bitmap (`fourBit`: four bits a pixel, else eight), which
// Qt's reader begins at `pixelStart` of the file, end before the reader is done with them:
// the data stop before the end-of-bitmap mark and before the end of the top row. Qt's reader
// decodes such a file without an error, leaving what it never reaches blank. The walk
// follows the reader: a jump past the top or the right edge stops at the top row or the last
// column and the runs after it are drawn from there; a run or pixels given one by one that
// reach past the end of the bottom row are cut there (on the rows above, they go on into
// the row below).
bool runLengthEndsEarly(QByteArrayView file, qint64 pixelStart, qint64 width, qint64 height, bool fourBit);
