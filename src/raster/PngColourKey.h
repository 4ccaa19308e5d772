#pragma once

#include <QImage>
#include <QIODevice>

#include <optional>

// Qt's PNG reader decodes a picture of 16-bit RGB samples with a transparent colour (a tRNS
// chunk naming one colour) into rows it writes only in part, the samples out of their places,
// the rest of each row as the memory held it. Such a picture is read without that chunk, as
// an opaque one, and its pixels of the transparent colour are made white afterwards, as
// transparency is laid on white everywhere.
struct PngColourKey {
    qint64 chunkStart = 0; // where the tRNS chunk lies in the file
    qint64 chunkEnd = 0;
    quint16 red = 0;
    quint16 green = 0;
    quint16 blue = 0;
};

// The transparent colour of the PNG `file` holds when it is such a picture, with where its
// chunk lies; nothing for any other PNG.
std::optional<PngColourKey> sixteenBitRgbColourKey(QIODevice& file);

// Makes the pixels of `picture` (16 bits a channel, as read without the chunk) that have the
// key's colour white.
void whitenColourKey(QImage& picture, const PngColourKey& key);

// Reads another device as if the bytes from `start` up to `end` were not in it.
class DeviceWithout : public QIODevice {
public:
    DeviceWithout(QIODevice& device, qint64 start, qint64 end);

    bool isSequential() const override { return false; }
    qint64 size() const override { return device_.size() - (end_ - start_); }
    bool seek(qint64 position) override;

protected:
    qint64 readData(char* data, qint64 maxSize) override;
    qint64 writeData(const char*, qint64) override { return -1; }

private:
    QIODevice& device_;
    const qint64 start_;
    const qint64 end_;
    qint64 offset_ = 0; // where the next read begins, as this device counts
};
