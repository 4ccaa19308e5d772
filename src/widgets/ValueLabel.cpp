#include "widgets/ValueLabel.h"

#include "raster/ColorValue.h"

#include <QLabel>
#include <QPalette>

// Builds a named label at a fixed geometry with a one-pixel sunken panel frame; vertical centring
// is always added to the caller's alignment. Auto fill makes the palette's Window colour paint
// behind the text.
QLabel* makeValueLabel(QWidget* parent, const QString& name, const QRect& geometry, Qt::Alignment alignment,
                       const QString& text)
{
    auto* label = new QLabel(text, parent);
    label->setObjectName(name);
    label->setGeometry(geometry);
    label->setFrameStyle(QFrame::Panel | QFrame::Sunken);
    label->setLineWidth(1);
    label->setAlignment(alignment | Qt::AlignVCenter);
    label->setAutoFillBackground(true);
    QPalette palette = label->palette();
    palette.setColor(QPalette::Window, toQColor(SystemColor::Window));
    palette.setColor(QPalette::WindowText, toQColor(SystemColor::WindowText));
    label->setPalette(palette);
    return label;
}
