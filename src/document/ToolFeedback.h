#pragma once

#include "raster/ColorValue.h"
#include "raster/Surface.h"

#include <QCursor>
#include <QString>

class Prompts;

// What the canvas tells the main window while the mouse works on a document: the status
// read-outs, the magnifier bar's zoom label, the eyedropper bar's colour read-out, the
// gradient bar's angle read-out, and the pointer image of each tool; and where a tool asks
// the user. The main window implements it; until one is handed to a document, the canvas
// talks to NoToolFeedback.
class ToolFeedback {
public:
    virtual ~ToolFeedback() = default;

    // The status bar's pointer position ("x, y") and drag extent ("w x h").
    virtual void setCoords(const QString& text) = 0;
    virtual void setArea(const QString& text) = 0;
    // The magnifier bar's zoom label ("300 %").
    virtual void setZoomText(const QString& text) = 0;
    // The eyedropper bar's colour box and its red, green and blue labels.
    virtual void setPickedColor(ColorValue color, const QString& red, const QString& green,
                                const QString& blue) = 0;
    // The gradient bar's angle read-out ("45 \u00B0 " while dragging, "N/A" after), aligned as given.
    virtual void setAngleText(const QString& text, Qt::Alignment alignment) = 0;
    // The eyedropper wrote a colour box of AppState::SelColor: the main window shows the
    // new colours and hands them to the active document.
    virtual void colorsChanged() = 0;
    // The pointer the canvas shows while `tool` is current.
    virtual QCursor toolCursor(int tool) const = 0;
    // The font name, bold and italic the text tool's option bar shows.
    virtual SurfaceFont textFont() const = 0;
    // The message boxes a tool asks the user with (the crop's confirmation); null where no
    // one can be asked, and then nothing that needs an answer happens.
    virtual Prompts* prompts() const = 0;
};

// Shows nothing and asks no one; the pointer is the arrow for the cursor tool and a cross for the others.
class NoToolFeedback final : public ToolFeedback {
public:
    void setCoords(const QString&) override {}
    void setArea(const QString&) override {}
    void setZoomText(const QString&) override {}
    void setPickedColor(ColorValue, const QString&, const QString&, const QString&) override {}
    void setAngleText(const QString&, Qt::Alignment) override {}
    void colorsChanged() override {}
    QCursor toolCursor(int tool) const override;
    SurfaceFont textFont() const override { return {}; }
    Prompts* prompts() const override { return nullptr; }
};
