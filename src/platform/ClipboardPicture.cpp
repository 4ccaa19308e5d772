#include "platform/ClipboardPicture.h"

#include "raster/PixelMemory.h"

#include <QIODevice>
#include <QImageWriter>

#include <new>

namespace {

const QString OwnPictureFormat = QStringLiteral("application/x-qt-image");
const QString ImagePrefix = QStringLiteral("image/");

// Bytes kept in memory as an encoder writes them. Once more memory cannot be had, the bytes
// kept so far go and the rest are taken and dropped: the encoder runs to its end as if all was
// well, since Qt's writers leave memory behind when a write fails.
class EncodedBytes : public QIODevice {
public:
    EncodedBytes() { open(QIODevice::WriteOnly); }

    QByteArray bytes;
    bool lost = false; // the memory for the bytes ran out

protected:
    qint64 writeData(const char* data, qint64 length) override
    {
        if (!lost && pixelMemoryAllows(bytes.size() + length)) {
            try {
                bytes.append(data, length);
                return length;
            } catch (const std::bad_alloc&) {
            }
        }
        lost = true;
        bytes = QByteArray();
        return length;
    }
    qint64 readData(char*, qint64) override { return -1; }
};

// The picture in `format` ("PNG", "BMP", ...); empty when it cannot be encoded or the memory
// for it cannot be had.
QByteArray encoded(const QImage& picture, const QByteArray& format)
{
    try {
        EncodedBytes device;
        QImageWriter writer(&device, format);
        if (!writer.write(picture) || device.lost)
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
