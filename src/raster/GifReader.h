#pragma once

#include <QImage>
#include <QSize>

class QIODevice;

// What reading a GIF gave.
struct GifPicture {
    enum class Outcome {
        Read,     // `image` holds the picture
        CutShort, // the file or the first frame's data end before the frame is whole
        Damaged,  // the file's structure or compressed data are not a GIF's
        TooLarge, // `size` is more than a picture may have (pictureTooLarge)
        NoMemory, // the memory for a picture of `size` could not be had
    };
    Outcome outcome = Outcome::Damaged;
    QImage image; // Format_RGB32 at the logical screen's size, when read
    QSize size;   // the picture's size, once known
    // How many indexes of the frame's strings were worked out one by one, when read: only
    // strings that put a pixel on the picture are, so this is at most 4096 times the
    // picture's pixels however large the frame.
    qint64 pixelsWorkedOut = 0;
};

// Reads the first picture of the GIF `device` holds (from the device's start): the logical
// screen in its background colour with the first frame drawn on it. Every pixel is defined
// by the file: the frame's pixels take their colours from the frame's own colour table, else
// the global one; the background is the global table's background colour (black without a
// global table); transparent pixels, and the background when the file names a transparent
// colour before the frame, are white, as transparency is laid on white everywhere; an index
// past its table is white. A logical screen of no width or height takes the frame's extent.
// The frame's compressed data must fill the frame and end with their terminator; later
// frames are not read.
GifPicture readGif(QIODevice& device);
