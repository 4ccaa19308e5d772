#pragma once

// Qt's JPEG reader tells some things only through the Qt message handler: that a picture's
// compressed data ended early (cut short, with or without an end-of-image marker after the
// cut, also where the end marker comes in place of a restart marker), which it decodes
// without an error, filling what is missing with grey; and that the decoder ran out of
// memory, which it reports as a failure like any other. While a watch lives, those messages
// given on its thread are noted; every message still goes on to the handler that was in
// place before. The reader passes on only the first warning of each picture, so an early end
// that follows another warning goes unseen.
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
