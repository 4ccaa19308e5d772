#include "colours/ColourPanel.h"

#include "colours/Gradients.h"
#include "document/AppState.h"
#include "widgets/SurfaceWidget.h"

#include <QImage>

ColourPanel::ColourPanel(AppState& state, QWidget* leftBar, QWidget* rightBar) : state_(state)
{
    colorsBg_ = new SurfaceWidget(leftBar, QStringLiteral("ColorsBg"), QRect(0, 236, 61, 81), SystemColor::ButtonFace);
    selColor_[1] = new SurfaceWidget(colorsBg_, QStringLiteral("SelColor(1)"), QRect(24, 24, 29, 25),
                                     state.SelColor[1], SurfaceBorder::Flat);
    selColor_[0] = new SurfaceWidget(colorsBg_, QStringLiteral("SelColor(0)"), QRect(8, 8, 29, 25),
                                     state.SelColor[0], SurfaceBorder::Flat);
    selColor_[0]->setToolTip(QStringLiteral("Select foreground color"));
    selColor_[1]->setToolTip(QStringLiteral("Select background color"));

    shiftColors_ = new SurfaceWidget(colorsBg_, QStringLiteral("ShiftColors"), QRect(40, 12, 10, 10),
                                     SystemColor::ButtonFace);
    shiftColors_->setPicture(QImage(QStringLiteral(":/icons/shift-colors.png")));
    shiftColors_->setToolTip(QStringLiteral("Flip foreground and background color"));
    restoreColors_ = new SurfaceWidget(colorsBg_, QStringLiteral("RestoreColors"), QRect(12, 36, 10, 10),
                                       SystemColor::ButtonFace);
    restoreColors_->setPicture(QImage(QStringLiteral(":/icons/restore-colors.png")));
    restoreColors_->setToolTip(QStringLiteral("Restore colors to black and white"));

    gradient_ = new SurfaceWidget(colorsBg_, QStringLiteral("Gradient"), QRect(0, 56, 61, 17), SystemColor::ButtonFace,
                                  SurfaceBorder::Sunken);
    gradient_->setToolTip(QStringLiteral("Gradient Scale"));

    swatchesBg_ = new QWidget(rightBar);
    swatchesBg_->setObjectName(QStringLiteral("SwatchesBg"));
    swatchesBg_->setGeometry(4, 128, 145, 133);
}

void ColourPanel::ShowSelColors()
{
    for (int k = 0; k < 2; ++k)
        selColor_[k]->setBackColor(state_.SelColor[k]);
}

void ColourPanel::SetColorBars()
{
    // The mixer has no bars yet; the edited colour box shows its colour.
    ShowSelColors();
}

void ColourPanel::DrawGradientScale()
{
    FillGradient(gradient_->surface(), state_.SelColor[0], state_.SelColor[1]);
}
