#pragma once

// Qt's JPEG reader tells some things only through its logging category, qt.gui.imageio.jpeg:
// that a picture's compressed data ended early (cut short, with or without an end-of-image
// marker after the cut, also where the end marker comes in place of a restart marker), which
// it decodes without an error, filling what is missing with grey; and that the decoder ran
// out of memory, which it reports as a failure like any other. While a watch lives, those
// warnings given on its thread are noted, whatever the user's logging rules say: the reader's
// warnings are let through the rules, and a message reaches the handler that was in place
// before only where the rules would have let it through. Every other message goes on to that
// handler untouched, and once the last watch is gone the rules apply as before. The reader
// passes on only the first warning of each picture, so an early end that follows another
// warning goes unseen.
class JpegReaderWatch {
public:
    JpegReaderWatch();
    ~JpegReaderWatch();
    JpegReaderWatch(const JpegReaderWatch&) = delete;
    JpegReaderWatch& operator=(const JpegReaderWatch&) = delete;

    // Whether the reader has said, since the watch began, that the data ended early.
    bool dataEndedEarly() const { return heard_.dataEndedEarly; }
    // Whether it has said that it had not enough memory.
    bool memoryRanOut() const { return heard_.memoryRanOut; }

    struct Heard {
        bool dataEndedEarly = false;
        bool memoryRanOut = false;
    };

private:
    Heard heard_;
    Heard* outerWatch_; // what a watch this one lies within on the same thread has heard
};
