#pragma once

#include <QIODevice>
#include <QString>

// A file opened to read a picture from. Only files are opened: a folder, a device or a pipe
// is refused before anything is read from it (opening does not wait for a pipe's writer).
// The file's size is taken when it is opened and nothing past it is read. Should the file
// turn out shorter while it is read (another program cut it meanwhile), the reads stop
// where it ends and `cutMeanwhile` says so; nothing is mapped, so that cannot stop the
// program. Small reads (a reader taking a few bytes at a time) are served from one chunk of
// the file read ahead; large ones go to the file directly.
class PictureFile : public QIODevice {
public:
    PictureFile() = default;
    ~PictureFile() override;
    PictureFile(const PictureFile&) = delete;
    PictureFile& operator=(const PictureFile&) = delete;

    // Opens path for reading: an empty text when it is open, else why it cannot be.
    QString openFile(const QString& path);

    bool isSequential() const override { return false; }
    qint64 size() const override { return size_; }
    bool seek(qint64 position) override;
    void close() override;

    // Whether a read found the file shorter than it was when it was opened.
    bool cutMeanwhile() const { return cutMeanwhile_; }
    // Why a read failed; empty while none did.
    QString readError() const { return readError_; }

protected:
    qint64 readData(char* data, qint64 maxSize) override;
    qint64 writeData(const char*, qint64) override { return -1; }

private:
    // Reads up to `count` bytes at `at` from the file; fewer where it ends, -1 on an error.
    qint64 readFile(char* data, qint64 count, qint64 at);

    int handle_ = -1;
    qint64 size_ = 0;
    qint64 offset_ = 0; // where the next read begins
    bool cutMeanwhile_ = false;
    QString readError_;
    // The chunk read ahead: `aheadSize_` bytes of the file from `aheadStart_`.
    QByteArray ahead_;
    qint64 aheadStart_ = 0;
    qint64 aheadSize_ = 0;
};
