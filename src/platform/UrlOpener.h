#pragma once

#include <QUrl>

// Hands a web address to the desktop's browser without waiting for it.
class UrlOpener {
public:
    virtual ~UrlOpener() = default;
    // False when no browser could be started for the address.
    virtual bool open(const QUrl& address) = 0;
};
