#include "options/frmSelector.h"

frmSelector::frmSelector(QWidget* popupHost)
    : SurfaceWidget(popupHost, QStringLiteral("frmSelector"), QRect(0, 0, 133, 29), SystemColor::ButtonFace)
{
    hide();
    scrollBar_ = new SurfaceWidget(this, QStringLiteral("ScrollBar"), QRect(4, 10, 125, 9),
                                   SystemColor::ScrollBar, SurfaceBorder::Sunken);
    scrollBlock_ = new SurfaceWidget(this, QStringLiteral("ScrollBlock"), QRect(4, 4, 9, 21),
                                     SystemColor::ButtonFace);
}

void frmSelector::Load()
{
    hide();
}
