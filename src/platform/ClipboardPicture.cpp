#include "platform/ClipboardPicture.h"

#include "raster/PixelMemory.h"

#include <QIODevice>
#include <QImageWriter>

#include <new>

namespace {

const QString OwnPictureFormat = QStringLiteral("application/x-qt-image");

// The formats other programs are offered, PNG (which every program reads) first: both take
// at most four bytes a pixel, so the memory for the bytes can be had before the encoding starts.
const QList<std::pair<QString, QByteArray>> OfferedFormats = {
    {QStringLiteral("image/png"), QByteArrayLiteral("PNG")},
    {QStringLiteral("image/bmp"), QByteArrayLiteral("BMP")},
};

// The most bytes the picture takes in an offered format: four a pixel, a few a row, and the
// headers.
qint64 mostEncodedBytes(const QImage& picture)
{
    return qint64(picture.width()) * picture.height() * 4 + qint64(picture.height()) * 4 + 64 * 1024;
}

// Bytes written into memory got before the encoding starts, so the encoder never meets a
// failed write: Qt's writers leave memory behind when they do. A write past that memory that
// cannot get more fails all the same.
class EncodedBytes : public QIODevice {
public:
    QByteArray bytes;

    // False when the memory for `size` bytes cannot be had.
    bool reserve(qint64 size)
    {
        if (!pixelMemoryAllows(size))
            return false;
        try {
            bytes.reserve(size);
        } catch (const std::bad_alloc&) {
            return false;
        }
        return open(QIODevice::WriteOnly);
    }

protected:
    qint64 writeData(const char* data, qint64 length) override
    {
        if (bytes.size() + length > bytes.capacity() && !pixelMemoryAllows(bytes.size() + length))
            return -1;
        try {
            bytes.append(data, length);
        } catch (const std::bad_alloc&) {
            return -1;
        }
        return length;
    }
    qint64 readData(char*, qint64) override { return -1; }
};

// The picture in `format`; empty when the memory for it cannot be had.
QByteArray encoded(const QImage& picture, const QByteArray& format)
{
    try {
        EncodedBytes device;
        if (!device.reserve(mostEncodedBytes(picture)))
            return QByteArray();
        QImageWriter writer(&device, format);
        if (!writer.write(picture))
            return QByteArray();
        device.bytes.squeeze();
        return device.bytes;
    } catch (const std::bad_alloc&) {
        return QByteArray();
    }
}

} // namespace

ClipboardPicture::ClipboardPicture(const QImage& picture) : picture_(picture)
{
}

QStringList ClipboardPicture::formats() const
{
    QStringList formats;
    for (const auto& [mimeType, format] : OfferedFormats)
        formats.append(mimeType);
    return formats;
}

QVariant ClipboardPicture::retrieveData(const QString& mimeType, QMetaType) const
{
    if (mimeType == OwnPictureFormat)
        return picture_;
    for (const auto& [offered, format] : OfferedFormats)
        if (offered == mimeType)
            return encoded(picture_, format);
    return QVariant();
}
