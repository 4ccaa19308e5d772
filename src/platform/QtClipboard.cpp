#include "platform/QtClipboard.h"

#include "raster/Picture.h"

#include <QClipboard>
#include <QGuiApplication>
#include <QMimeData>

QtClipboard::QtClipboard()
{
    connect(QGuiApplication::clipboard(), &QClipboard::dataChanged, this, &Clipboard::changed);
}

void QtClipboard::clear()
{
    QGuiApplication::clipboard()->clear();
}

void QtClipboard::setBitmap(const QImage& image)
{
    QGuiApplication::clipboard()->setImage(image);
}

QImage QtClipboard::bitmap() const
{
    return opaquePicture(QGuiApplication::clipboard()->image());
}

bool QtClipboard::hasBitmap() const
{
    const QMimeData* data = QGuiApplication::clipboard()->mimeData();
    return data != nullptr && data->hasImage();
}
