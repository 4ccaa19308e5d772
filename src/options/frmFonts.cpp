#include "options/frmFonts.h"

#include "options/frmControls.h"
#include "platform/FontCatalogue.h"
#include "widgets/SurfaceWidget.h"

#include <QCoreApplication>
#include <QLabel>

frmFonts::frmFonts(QWidget* popupHost, const FontCatalogue& fonts)
    : QWidget(popupHost), fonts_(fonts)
{
    setObjectName(QStringLiteral("frmFonts"));
    setGeometry(0, 0, 165, 207);
    hide();
    fontBg_ = new SurfaceWidget(this, QStringLiteral("FontBg"), rect(), SystemColor::Window, SurfaceBorder::Sunken);
}

void frmFonts::Load(frmControls& controls)
{
    hide();
    QCoreApplication::processEvents();
    HoverIndex = -1;
    fontBg_->setGeometry(0, 0, width(), height());
    listFonts_ = fonts_.families();
    if (!listFonts_.isEmpty())
        controls.LblFont().setText(QLatin1Char(' ') + listFonts_.first());
}
