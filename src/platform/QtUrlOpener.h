#pragma once

#include "platform/UrlOpener.h"

// The desktop's preferred browser, through QDesktopServices.
class QtUrlOpener : public UrlOpener {
public:
    bool open(const QUrl& address) override;
};
