#pragma once

#include "platform/Clipboard.h"

#include <functional>

// The desktop's clipboard through QGuiApplication::clipboard().
class QtClipboard : public Clipboard {
public:
    // How the desktop clipboard's picture is read: by Qt, which throws std::bad_alloc when the
    // memory for a large picture from another program runs out. Tests hand in their own.
    using Reader = std::function<QImage()>;
    static QImage desktopPicture();

    // Follows the desktop clipboard's changes. Needs a QGuiApplication.
    explicit QtClipboard(Reader read = desktopPicture);
    void clear() override;
    void setBitmap(const QImage& image) override;
    // In Format_RGB32 at 96 DPI, transparent parts laid on white.
    ClipboardBitmap bitmap() const override;
    bool hasBitmap() const override;

private:
    Reader read_;
};
