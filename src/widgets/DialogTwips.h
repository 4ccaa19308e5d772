#pragma once

#include <QLabel>
#include <QRect>
#include <QString>

// Dialogs are laid out in twips, 15 to the pixel; a place that is not a whole pixel is cut
// back to the pixel it starts in.
inline QRect twips(int left, int top, int width, int height)
{
    return QRect(left / 15, top / 15, width / 15, height / 15);
}

inline QSize twipsSize(int width, int height)
{
    return QSize(width / 15, height / 15);
}

// A label at a place in twips, sized to its text.
inline QLabel* twipsLabel(const QString& text, QWidget* parent, int left, int top)
{
    auto* label = new QLabel(text, parent);
    label->move(left / 15, top / 15);
    return label;
}
