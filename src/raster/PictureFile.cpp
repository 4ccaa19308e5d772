/*
 * Opens a picture file with POSIX calls, refusing anything but a regular file, and serves
 * QIODevice reads from it with positional reads bounded by the size taken at opening. openFile
 * must succeed before any read. readData serves small reads from one read-ahead chunk and passes
 * large ones straight into the caller's buffer, both through readFile, which records a shortened
 * file or a read error. seek keeps offset_ in step with QIODevice's own position.
 */
#include "raster/PictureFile.h"

#include <QFile>

#include <algorithm>
#include <cstring>

#include <cerrno>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace {

constexpr qint64 ChunkSize = 64 * 1024;

} // namespace

PictureFile::~PictureFile()
{
    close();
}

QString PictureFile::openFile(const QString& path)
{
    close();
    // O_NONBLOCK keeps open from waiting on a pipe with no writer; fstat then checks this same
    // handle, so what is checked is what gets read.
    const int handle = ::open(QFile::encodeName(path).constData(), O_RDONLY | O_NONBLOCK | O_CLOEXEC);
    if (handle < 0)
        return qt_error_string(errno);
    struct stat status {};
    QString refusal;
    if (::fstat(handle, &status) != 0)
        refusal = qt_error_string(errno);
    else if (S_ISDIR(status.st_mode))
        refusal = QStringLiteral("it is a folder.");
    else if (!S_ISREG(status.st_mode))
        refusal = QStringLiteral("it is not a file but a device or a pipe.");
    if (!refusal.isEmpty()) {
        ::close(handle);
        return refusal;
    }
    handle_ = handle;
    size_ = status.st_size;
    offset_ = 0;
    cutMeanwhile_ = false;
    readError_.clear();
    aheadSize_ = 0;
    // Unbuffered, so every read reaches readData, where the size bound and the read-ahead are
    // kept.
    QIODevice::open(QIODevice::ReadOnly | QIODevice::Unbuffered);
    return QString();
}

void PictureFile::close()
{
    if (handle_ >= 0) {
        ::close(handle_);
        handle_ = -1;
    }
    if (isOpen())
        QIODevice::close();
}

bool PictureFile::seek(qint64 position)
{
    if (!QIODevice::seek(position))
        return false;
    offset_ = position;
    return true;
}

qint64 PictureFile::readFile(char* data, qint64 count, qint64 at)
{
    // Clamped to the size taken at opening; where at is at or past it, count is zero or less and
    // nothing is read.
    count = std::min(count, size_ - at);
    qint64 got = 0;
    while (got < count) {
        const ssize_t read = ::pread(handle_, data + got, size_t(count - got), off_t(at + got));
        if (read < 0 && errno == EINTR)
            continue;
        if (read < 0) {
            readError_ = qt_error_string(errno);
            setErrorString(readError_);
            // Bytes already got are returned first; the stored readError_ makes readData answer -1
            // once a later call gets nothing.
            return got > 0 ? got : -1;
        }
        if (read == 0) {
            cutMeanwhile_ = true;
            break;
        }
        got += read;
    }
    return got;
}

qint64 PictureFile::readData(char* data, qint64 maxSize)
{
    const qint64 wanted = std::min(maxSize, size_ - offset_);
    qint64 got = 0;
    while (got < wanted) {
        const qint64 at = offset_ + got;
        const qint64 left = wanted - got;
        // For example, with a chunk of 65536 bytes read from 0, a read of 4 bytes at 100 is copied
        // from ahead_ at 100.
        if (at >= aheadStart_ && at < aheadStart_ + aheadSize_) {
            const qint64 taken = std::min(left, aheadStart_ + aheadSize_ - at);
            std::memcpy(data + got, ahead_.constData() + (at - aheadStart_), size_t(taken));
            got += taken;
            continue;
        }
        // A read of a chunk or more skips ahead_ and ends after one readFile, which either fills
        // it or stopped short.
        if (left >= ChunkSize) {
            const qint64 read = readFile(data + got, left, at);
            got += std::max<qint64>(read, 0);
            break;
        }
        ahead_.resize(ChunkSize);
        aheadStart_ = at;
        aheadSize_ = std::max<qint64>(readFile(ahead_.data(), ChunkSize, at), 0);
        if (aheadSize_ == 0)
            break;
    }
    offset_ += got;
    // -1 only when nothing was got and an error is recorded; otherwise the count, 0 at the end.
    return got > 0 || readError_.isEmpty() ? got : -1;
}
