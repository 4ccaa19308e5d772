#include "platform/ClipboardPicture.h"

#include "raster/PixelMemory.h"

#include <QImageWriter>
#include <QIODevice>

#include <new>

namespace {

const QString OwnPictureFormat = QStringLiteral("application/x-qt-image");
const QString ImagePrefix = QStringLiteral("image/");

// Bytes written into memory that is asked for as they come: a write that cannot get it fails,
// and the encoder writing stops with an error rather than an exception.
class EncodedBytes : public QIODevice {
public:
    EncodedBytes() { open(QIODevice::WriteOnly); }
    QByteArray bytes;

protected:
    qint64 writeData(const char* data, qint64 length) override
    {
        if (!pixelMemoryAllows(bytes.size() + length))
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

// The picture in `format` ("PNG", "BMP", ...); empty when it cannot be encoded.
QByteArray encoded(const QImage& picture, const QByteArray& format)
{
    try {
        EncodedBytes device;
        QImageWriter writer(&device, format);
        if (!writer.write(picture))
            return QByteArray();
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
    for (const QByteArray& format : QImageWriter::supportedImageFormats())
        formats.append(ImagePrefix + QString::fromLatin1(format.toLower()));
    // PNG, which every program reads, first.
    if (const qsizetype png = formats.indexOf(ImagePrefix + QStringLiteral("png")); png > 0)
        formats.move(png, 0);
    return formats;
}

QVariant ClipboardPicture::retrieveData(const QString& mimeType, QMetaType) const
{
    if (mimeType == OwnPictureFormat)
        return picture_;
    if (!mimeType.startsWith(ImagePrefix) || !formats().contains(mimeType))
        return QVariant();
    return encoded(picture_, mimeType.mid(ImagePrefix.size()).toLatin1().toUpper());
}
