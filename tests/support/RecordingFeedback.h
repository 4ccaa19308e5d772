#pragma once

#include "document/ToolFeedback.h"

#include <QStringList>

// Keeps the last text of each read-out, every colour the eyedropper read-out showed and how
// often the eyedropper reported a colour box changed; tools ask the user through `asked`.
class RecordingFeedback : public ToolFeedback {
public:
    struct Pick {
        ColorValue color;
        QStringList channels; // red, green, blue as shown
    };

    QString coords;
    QString area;
    QString zoomText;
    QList<Pick> picks;
    QString angleText;
    Qt::Alignment angleAlignment;
    int colorChanges = 0;
    QCursor cursor{Qt::PointingHandCursor}; // what every tool but the cursor tool shows
    SurfaceFont font; // what the text tool's bar shows
    Prompts* asked = nullptr; // the message boxes tools ask with

    void setCoords(const QString& text) override { coords = text; }
    void setArea(const QString& text) override { area = text; }
    void setZoomText(const QString& text) override { zoomText = text; }
    void setPickedColor(ColorValue color, const QString& red, const QString& green, const QString& blue) override
    {
        picks.append({color, {red, green, blue}});
    }
    void setAngleText(const QString& text, Qt::Alignment alignment) override
    {
        angleText = text;
        angleAlignment = alignment;
    }
    void colorsChanged() override { ++colorChanges; }
    QCursor toolCursor(int) const override { return cursor; }
    SurfaceFont textFont() const override { return font; }
    Prompts* prompts() const override { return asked; }
};
