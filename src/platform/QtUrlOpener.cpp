/*
 * Passes the address to QDesktopServices and returns whether it opened.
 */
#include "platform/QtUrlOpener.h"

#include <QDesktopServices>

bool QtUrlOpener::open(const QUrl& address)
{
    return QDesktopServices::openUrl(address);
}
