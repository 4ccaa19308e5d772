#pragma once

#include <QByteArrayView>

// Whether a JPEG or GIF file ends before its first picture is complete. Qt's readers
// decode such files without an error, filling what is missing with grey or leaving it
// out. Other formats, and files that are not JPEG or GIF, answer false.
bool endsBeforeFirstPicture(QByteArrayView file);
