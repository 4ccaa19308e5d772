#pragma once

#include <QImage>
#include <QObject>

// The system clipboard, bitmaps only.
class Clipboard : public QObject {
    Q_OBJECT
public:
    virtual ~Clipboard() = default;
    virtual void clear() = 0;
    virtual void setBitmap(const QImage& image) = 0;
    // Null when the clipboard holds no bitmap or it cannot be read.
    virtual QImage bitmap() const = 0;
    virtual bool hasBitmap() const = 0;

signals:
    // The content changed, through this program or another one.
    void changed();
};
