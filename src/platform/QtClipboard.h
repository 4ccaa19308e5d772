#pragma once

#include "platform/Clipboard.h"

// The desktop's clipboard through QGuiApplication::clipboard().
class QtClipboard : public Clipboard {
public:
    // Follows the desktop clipboard's changes. Needs a QGuiApplication.
    QtClipboard();
    void clear() override;
    void setBitmap(const QImage& image) override;
    // In Format_RGB32 at 96 DPI, transparent parts laid on white.
    QImage bitmap() const override;
    bool hasBitmap() const override;
};
