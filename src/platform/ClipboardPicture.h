#pragma once

#include <QImage>
#include <QMimeData>

// The picture this program puts on the clipboard. Its own paste reads the picture as it is;
// another program that asks for it gets it encoded, here, in the image format it names (PNG
// first among the formats Qt writes), and gets nothing when the memory for the encoding
// cannot be had. Qt is never offered the picture to encode
// itself (hasImage() is false): its encoder throws when memory runs out, inside the window
// system's event handling, where nothing catches it.
class ClipboardPicture : public QMimeData {
    Q_OBJECT
public:
    explicit ClipboardPicture(const QImage& picture);

    const QImage& picture() const { return picture_; }
    QStringList formats() const override;

protected:
    QVariant retrieveData(const QString& mimeType, QMetaType type) const override;

private:
    QImage picture_;
};
