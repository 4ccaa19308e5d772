#include "shell/frmSplash.h"

#include "raster/ColorValue.h"

#include <QCoreApplication>
#include <QLabel>
#include <QPixmap>

namespace {
QLabel* whiteLabel(QWidget* parent, const QString& text, const QRect& geometry, Qt::Alignment alignment)
{
    auto* label = new QLabel(text, parent);
    label->setGeometry(geometry);
    label->setAlignment(alignment | Qt::AlignVCenter);
    label->setAutoFillBackground(true);
    QPalette palette = label->palette();
    palette.setColor(QPalette::Window, Qt::white);
    palette.setColor(QPalette::WindowText, toQColor(SystemColor::WindowText));
    label->setPalette(palette);
    return label;
}
}

frmSplash::frmSplash() : QWidget(nullptr, Qt::Tool | Qt::FramelessWindowHint | Qt::WindowStaysOnTopHint)
{
    setObjectName(QStringLiteral("frmSplash"));
    setFixedSize(Width, Height);

    auto* picture = new QLabel(this);
    picture->setObjectName(QStringLiteral("Picture1"));
    // The label is larger than the fixed 401 x 301 window, so only its top-left 401 x 301 pixels
    // show.
    picture->setGeometry(0, 0, 561, 333);
    picture->setAutoFillBackground(true);
    QPalette palette = picture->palette();
    palette.setColor(QPalette::Window, Qt::white);
    picture->setPalette(palette);
    picture->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    picture->setPixmap(QPixmap(QStringLiteral(":/artwork/splash.png")));

    // Children of the picture, placed in its coordinates; the white fill hides the artwork behind
    // the text.
    lblStatus_ = whiteLabel(picture, QStringLiteral("Loading..."), QRect(72, 240, 349, 17), Qt::AlignLeft);
    lblStatus_->setObjectName(QStringLiteral("lblStatus"));
    whiteLabel(picture, QStringLiteral("Copyright \u00A9 The Tarnwick developers. All rights reserved."),
               QRect(40, 272, 385, 17), Qt::AlignHCenter);
}

void frmSplash::setStatus(const QString& text)
{
    lblStatus_->setText(text);
    emit statusShown(text);
    QCoreApplication::processEvents();
}
