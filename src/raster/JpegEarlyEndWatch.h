#pragma once

// Qt's JPEG reader decodes a picture whose compressed data end early (cut short, with or
// without an end-of-image marker after the cut) without an error, filling what is missing
// with grey; it says so only in a warning through the Qt message handler. While a watch
// lives, the warnings of that kind given on its thread are noted; every message still goes
// on to the handler that was in place before. The reader passes on only the first warning
// of each picture, so one that follows another warning goes unseen.
class JpegEarlyEndWatch {
public:
    JpegEarlyEndWatch();
    ~JpegEarlyEndWatch();
    JpegEarlyEndWatch(const JpegEarlyEndWatch&) = delete;
    JpegEarlyEndWatch& operator=(const JpegEarlyEndWatch&) = delete;

    // Whether the reader has said, since the watch began, that the data ended early.
    bool dataEndedEarly() const { return dataEndedEarly_; }

private:
    bool dataEndedEarly_ = false;
    bool* outerWatch_; // the flag of a watch this one lies within on the same thread
};
