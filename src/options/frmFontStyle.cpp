#include "options/frmFontStyle.h"

#include "options/frmControls.h"
#include "widgets/SurfaceWidget.h"

#include <QCoreApplication>
#include <QLabel>

frmFontStyle::frmFontStyle(QWidget* popupHost) : QWidget(popupHost)
{
    setObjectName(QStringLiteral("frmFontStyle"));
    setGeometry(0, 0, 113, 50);
    hide();
    styleBg_ = new SurfaceWidget(this, QStringLiteral("StyleBg"), rect(), SystemColor::Window, SurfaceBorder::Sunken);
    const std::array<QString, 4> captions{QStringLiteral(" Normal"), QStringLiteral(" Bold"),
                                          QStringLiteral(" Italic"), QStringLiteral(" Bold Italic")};
    for (int i = 0; i < 4; ++i) {
        auto* label = new QLabel(captions[i], styleBg_);
        label->setObjectName(QStringLiteral("lblStyle(%1)").arg(i));
        label->setGeometry(styleBg_->borderWidth(), styleBg_->borderWidth() + 12 * i, 113, 13);
        QFont font = label->font();
        font.setBold(i == 1 || i == 3);
        font.setItalic(i == 2 || i == 3);
        label->setFont(font);
        lblStyle_[i] = label;
    }
}

void frmFontStyle::Load(frmControls& controls)
{
    hide();
    QCoreApplication::processEvents();
    controls.lblFontStyle().setText(lblStyle(0).text());
}
