#pragma once

#include <QImage>
#include <QObject>

// What reading the clipboard's bitmap gave.
struct ClipboardBitmap {
    enum Outcome {
        Read,       // the bitmap is in `image`
        None,       // the clipboard holds no bitmap
        NoMemory,   // it holds one, and the memory to read it could not be had
        Unreadable, // it holds one that could not be read
    };
    Outcome outcome = None;
    QImage image; // null unless read
};

// The system clipboard, bitmaps only.
class Clipboard : public QObject {
    Q_OBJECT
public:
    virtual ~Clipboard() = default;
    virtual void clear() = 0;
    virtual void setBitmap(const QImage& image) = 0;
    virtual ClipboardBitmap bitmap() const = 0;
    virtual bool hasBitmap() const = 0;

signals:
    // The content changed, through this program or another one.
    void changed();
};
