#pragma once

#include <QByteArrayView>

// Whether a JPEG or GIF file ends before its first picture is complete. Qt's readers
// decode such files without an error, filling what is missing with grey or leaving it
// out. Other formats, and files that are not JPEG or GIF, answer false.
bool endsBeforeFirstPicture(QByteArrayView file);

// Whether the runs of a run-length bitmap (`fourBit`: four bits a pixel, else eight), which
// begin at `pixelOffset` of the file, end before the picture does: the file stops before
// the end-of-bitmap mark and before the last row's pixels. Qt's reader decodes such a file
// without an error, leaving the rows it never reaches blank. Runs and deltas that reach past
// the picture's edge are allowed, as some writers produce them.
bool runLengthEndsEarly(QByteArrayView file, qint64 pixelOffset, qint64 width, qint64 height, bool fourBit);
