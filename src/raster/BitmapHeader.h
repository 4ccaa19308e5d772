#pragma once

#include <QByteArrayView>
#include <QString>

// What the first bytes of a Windows bitmap declare, read the way Qt's reader reads them.
// The reader knows headers of 40, 64, 108 and 124 bytes and reads any other size as the
// 12-byte one (sizes of 16 bits, no compression). From the end of the header (or from where
// it stopped reading, when that end would lie before the file's start) it reads the three
// masks of bit fields in a header shorter than 108 bytes, then the colour table of a picture
// of up to 8 bits a pixel. It begins the pixels there, or at the pixel offset when that lies
// further on.
struct BitmapLayout {
    bool found = false;     // the header is whole in the bytes given
    qint64 width = -1;      // as the reader takes it
    qint64 height = -1;     // rows, whichever way they run
    qint64 pixelOffset = 0; // where the file says the pixels begin
    qint64 tableStart = 0;  // where the colour table begins, after the header and masks
    qint64 tableEnd = 0;    // where it ends
    qint64 pixelStart = 0;  // where the reader begins the pixels
    qint64 colours = 0;     // entries of the colour table
    int runBits = 0;        // 8 or 4 when the reader decodes runs, else 0
    qint64 runBytes = 0;    // how many bytes of runs the header counts (0: it does not say)
    qint64 fileBytes = 0;   // how many bytes the file header says the file has (0: it does not say)
    // The least size that holds every row of uncompressed pixels; 0 for other pixels, and
    // for a size larger than a picture may have (pictureTooLarge), which is refused for that.
    qint64 minimumFileSize = 0;

    // The sizes a 12-byte header gives, unsigned as the format has them; the reader takes
    // them as signed.
    bool sixteenBitSizes = false;
    qint64 declaredWidth = -1;
    qint64 declaredHeight = -1;

    // Whether the colour table runs on past where the file says the pixels begin, though
    // that place lies past the header: the table is larger than there is room for.
    bool tableRunsIntoPixels() const
    {
        return colours > 0 && pixelOffset >= tableStart && pixelOffset < tableEnd;
    }
};

// The layout of the bitmap that begins with `head` (at least its first 64 bytes, when the
// file has them).
BitmapLayout bitmapLayout(QByteArrayView head);

// Why the reader cannot take the bitmap as the file declares it, before anything else is
// read: a size the reader would take as another, a colour table larger than any bitmap's.
// Empty when there is no such reason.
QString bitmapRefusal(const BitmapLayout& layout);
