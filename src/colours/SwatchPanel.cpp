#include "colours/SwatchPanel.h"

#include "platform/ProgramFolder.h"
#include "raster/Rounding.h"
#include "widgets/SurfaceWidget.h"

#include <QFile>
#include <QLabel>
#include <QScrollBar>
#include <QtGlobal>

namespace {
constexpr int SwatchSize = 13;
constexpr int SwatchStep = SwatchSize - 1;
constexpr int StripWidth = 121;
constexpr int StripDesignHeight = 21;
constexpr int ViewportHeight = 93;
constexpr int PerRow = (StripWidth - 1) / SwatchStep; // ten squares fit
}

QPoint SwatchSlot(int index)
{
    return QPoint(index % PerRow * SwatchStep, index / PerRow * SwatchStep);
}

SwatchScrollRange SwatchScrollRangeFor(int stripHeight)
{
    SwatchScrollRange range;
    if (stripHeight > ViewportHeight) {
        range.enabled = true;
        range.max = stripHeight - ViewportHeight;
        range.smallChange = toInt32(static_cast<double>(stripHeight) / SwatchStep);
        range.largeChange = stripHeight;
    }
    return range;
}

SwatchPanel::SwatchPanel(QWidget* rightBar)
{
    picture3_ = new QWidget(rightBar);
    picture3_->setObjectName(QStringLiteral("Picture3"));
    picture3_->setGeometry(4, 4, 141, 117);

    auto* caption = new QLabel(QStringLiteral("Swatches:"), picture3_);
    caption->setGeometry(0, 0, 73, 13);

    swatchBg_ = new SurfaceWidget(picture3_, QStringLiteral("SwatchBg"), QRect(0, 16, 125, 97), SystemColor::ButtonFace,
                                  SurfaceBorder::Sunken);
    swatchBg_->setToolTip(QStringLiteral("Add New Swatch"));
    // The inside of the sunken edge clips the strip as it scrolls.
    auto* viewport = new QWidget(swatchBg_);
    const int b = swatchBg_->borderWidth();
    viewport->setGeometry(b, b, swatchBg_->ScaleWidth(), swatchBg_->ScaleHeight());

    swatchScroll_ = new QWidget(viewport);
    swatchScroll_->setObjectName(QStringLiteral("SwatchScroll"));
    swatchScroll_->setGeometry(0, 0, StripWidth, StripDesignHeight);
    swatchScroll_->setToolTip(QStringLiteral("Add New Swatch"));

    scrollSwatch_ = new QScrollBar(Qt::Vertical, picture3_);
    scrollSwatch_->setObjectName(QStringLiteral("ScrollSwatch"));
    scrollSwatch_->setGeometry(124, 16, 17, 97);
    scrollSwatch_->setEnabled(false);
    QObject::connect(scrollSwatch_, &QScrollBar::valueChanged, swatchScroll_,
                     [this](int value) { swatchScroll_->move(0, -value); });
}

SwatchEntry SwatchPanel::entry(int i) const
{
    const SurfaceWidget* swatch = swatches_.at(i);
    return {swatch->BackColor(), swatch->toolTip()};
}

void SwatchPanel::LoadSwatches(const ProgramFolder& folder, const QString& FileName)
{
    const QString path = folder.filePath(QStringLiteral("swatches"), FileName);
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly)) {
        qWarning("Tarnwick: cannot read the swatch file %s (%s); the palette is empty.", qPrintable(path),
                 qPrintable(file.errorString()));
        return;
    }
    for (const SwatchEntry& swatch : ParseSwatchFile(file.readAll()))
        addSwatch(swatch);
    setScrollRange();
}

void SwatchPanel::addSwatch(const SwatchEntry& entry)
{
    const int index = static_cast<int>(swatches_.size());
    auto* swatch = new SurfaceWidget(swatchScroll_, QStringLiteral("Swatch(%1)").arg(index),
                                     QRect(SwatchSlot(index), QSize(SwatchSize, SwatchSize)), entry.color,
                                     SurfaceBorder::Flat);
    swatch->setToolTip(entry.name);
    swatch->raise();
    swatch->show();
    swatches_.append(swatch);
    // Room for the next free slot's row and two more squares below it.
    swatchScroll_->resize(StripWidth, 3 * SwatchSize + SwatchSlot(index + 1).y());
}

void SwatchPanel::setScrollRange()
{
    const SwatchScrollRange range = SwatchScrollRangeFor(swatchScroll_->height());
    scrollSwatch_->setEnabled(range.enabled);
    if (range.enabled) {
        scrollSwatch_->setRange(0, range.max);
        scrollSwatch_->setSingleStep(range.smallChange);
        scrollSwatch_->setPageStep(range.largeChange);
    }
}
