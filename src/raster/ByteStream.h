#pragma once

#include <QIODevice>

#include <vector>

// Reads a device's bytes in order, a chunk at a time, for the walks over a file's structure:
// whatever the file's size, what is held is one chunk.
class ByteStream {
public:
    // Reads `device` from `start` on.
    ByteStream(QIODevice& device, qint64 start);

    // The next byte, or -1 at the end.
    int next()
    {
        if (at_ == held_ && !refill())
            return -1;
        return static_cast<unsigned char>(chunk_[at_++]);
    }
    // Copies the next `count` bytes to `to`; false when the end comes first.
    bool read(char* to, qint64 count);
    // Passes over the next `count` bytes; false when the end comes first.
    bool skip(qint64 count);
    // How far into the device the next byte lies.
    qint64 position() const { return chunkStart_ + at_; }

private:
    bool refill();

    QIODevice& device_;
    std::vector<char> chunk_;
    qint64 chunkStart_;
    qsizetype at_ = 0;
    qsizetype held_ = 0;
};
