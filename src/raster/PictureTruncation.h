#pragma once

#include <QtGlobal>

class QIODevice;

// Walks over a picture file's structure the way its reader will, reading a chunk at a time,
// to tell whether the file ends before the reader is done with it: Qt's readers decode such
// files without an error, filling what is missing with grey or leaving it blank.

// What the walk over a JPEG's segments finds.
enum class JpegStructure {
    Whole,    // whole segments and scans up to the end marker, the first picture complete
    CutShort, // the file ends before its first picture does
    NoFrame,  // no frame header before the walk ended: not a JPEG picture at all
    Damaged,  // after a frame header, a byte or marker where no segment can begin
};

// Walks over the JPEG `device` holds up to its end marker. The walk stops at the first byte
// that cannot stand where it is, so a file that only begins like a JPEG is told at once,
// whatever its size.
JpegStructure jpegStructure(QIODevice& device);

// Whether the runs of a run-length bitmap (`fourBit`: four bits a pixel, else eight), which
// Qt's reader begins at `pixelStart` of the file, end before the reader is done with them:
// the data stop before the end-of-bitmap mark and before the end of the top row. The walk
// follows the reader: a jump past the top or the right edge stops at the top row or the last
// column and the runs after it are drawn from there; a run or pixels given one by one that
// reach past the end of the bottom row are cut there (on the rows above, they go on into
// the row below).
bool runLengthEndsEarly(QIODevice& device, qint64 pixelStart, qint64 width, qint64 height, bool fourBit);
