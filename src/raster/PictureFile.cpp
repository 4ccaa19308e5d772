#include "raster/PictureFile.h"

#include <QFile>

#include <algorithm>

#include <cerrno>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

PictureFile::~PictureFile()
{
    close();
}

QString PictureFile::openFile(const QString& path)
{
    close();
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

qint64 PictureFile::readData(char* data, qint64 maxSize)
{
    const qint64 wanted = std::min(maxSize, size_ - offset_);
    qint64 got = 0;
    while (got < wanted) {
        const ssize_t count = ::pread(handle_, data + got, size_t(wanted - got), off_t(offset_ + got));
        if (count < 0 && errno == EINTR)
            continue;
        if (count < 0) {
            readError_ = qt_error_string(errno);
            setErrorString(readError_);
            break;
        }
        if (count == 0) {
            cutMeanwhile_ = true;
            break;
        }
        got += count;
    }
    offset_ += got;
    return got == 0 && !readError_.isEmpty() ? -1 : got;
}
