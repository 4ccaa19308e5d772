#pragma once

#include <QtGlobal>

class QIODevice;

// Walks over a picture file's structure the way its reader will, reading a chunk at a time,
// to tell whether the file ends before the reader is done with it: Qt's readers decode such
// files without an error, filling what is missing with grey or leaving it blank.

// Whether the JPEG `device` holds ends before its first picture is complete: before its end
// marker, after whole segments and at least one scan.
bool jpegEndsEarly(QIODevice& device);

// Whether the runs of a run-length bitmap (`fourBit`: four bits a pixel, else eight), which
// Qt's reader begins at `pixelStart` of the file, end before the reader is done with them:
// the data stop before the end-of-bitmap mark and before the end of the top row. The walk
// follows the reader: a jump past the top or the right edge stops at the top row or the last
// column and the runs after it are drawn from there; a run or pixels given one by one that
// reach past the end of the bottom row are cut there (on the rows above, they go on into
// the row below).
bool runLengthEndsEarly(QIODevice& device, qint64 pixelStart, qint64 width, qint64 height, bool fourBit);
