#pragma once

#include "document/ToolFeedback.h"

#include <QStringList>

// Keeps the last text of each read-out and every colour the eyedropper read-out showed.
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
    QCursor cursor{Qt::PointingHandCursor}; // what every tool but the cursor tool shows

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
    QCursor toolCursor(int) const override { return cursor; }
};
