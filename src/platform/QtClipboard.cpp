/*
 * Puts Qt's desktop clipboard behind the Clipboard interface and forwards its change signal. A
 * picture is set by handing Qt a ClipboardPicture. Reading goes through the injected reader: it
 * turns a thrown bad_alloc into NoMemory, splits an empty read into None or Unreadable, and
 * returns the picture made opaque.
 */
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
    // QClipboard takes ownership of the mime data.
    QGuiApplication::clipboard()->setMimeData(new ClipboardPicture(image));
}

ClipboardBitmap QtClipboard::bitmap() const
{
    QImage read;
    try {
        read = read_();
    } catch (const std::bad_alloc&) {
        // Qt ran out of memory reading a large picture from another program.
        return {ClipboardBitmap::NoMemory, QImage()};
    }
    // An empty read is Unreadable only when the clipboard still claims to hold a bitmap.
    if (read.isNull())
        return {hasBitmap() ? ClipboardBitmap::Unreadable : ClipboardBitmap::None, QImage()};
    // An empty result from opaquePicture is reported as a memory failure.
    QImage opaque = opaquePicture(std::move(read));
    if (opaque.isNull())
        return {ClipboardBitmap::NoMemory, QImage()};
    return {ClipboardBitmap::Read, opaque};
}

bool QtClipboard::hasBitmap() const
{
    const QMimeData* data = QGuiApplication::clipboard()->mimeData();
    // This program's own ClipboardPicture reports no image to hasImage, so it is recognised by its
    // type.
    return data != nullptr && (data->hasImage() || qobject_cast<const ClipboardPicture*>(data));
}
