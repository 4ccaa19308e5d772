#include "platform/QtClipboard.h"

#include "platform/ClipboardPicture.h"
#include "raster/Picture.h"

#include <QClipboard>
#include <QGuiApplication>
#include <QMimeData>

#include <new>

QImage QtClipboard::desktopPicture()
{
    return QGuiApplication::clipboard()->image();
}

QtClipboard::QtClipboard(Reader read) : read_(std::move(read))
{
    connect(QGuiApplication::clipboard(), &QClipboard::dataChanged, this, &Clipboard::changed);
}

void QtClipboard::clear()
{
    QGuiApplication::clipboard()->clear();
}

void QtClipboard::setBitmap(const QImage& image)
{
    QGuiApplication::clipboard()->setMimeData(new ClipboardPicture(image));
}

ClipboardBitmap QtClipboard::bitmap() const
{
    QImage read;
    try {
        read = read_();
    } catch (const std::bad_alloc&) {
        // Qt gave up reading a large picture from another program: what it held is left
        // behind, but nothing else is lost.
        return {QImage(), true};
    }
    if (read.isNull())
        return {};
    QImage opaque = opaquePicture(std::move(read));
    return {opaque, opaque.isNull()};
}

bool QtClipboard::hasBitmap() const
{
    const QMimeData* data = QGuiApplication::clipboard()->mimeData();
    return data != nullptr && (data->hasImage() || qobject_cast<const ClipboardPicture*>(data));
}
