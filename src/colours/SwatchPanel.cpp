/*
 * Shows the palette as a grid of 13-pixel swatches that overlap by one pixel, on a strip that
 * scrolls inside a sunken box. It loads the palette from a file in the program folder, saves it
 * back there, and turns clicks into colour changes or the new-swatch dialog. Each swatch widget
 * holds its colour and name, and swatches_ keeps the widgets in order. Adding swatches makes the
 * strip taller, setScrollRange sets the scroll bar from the strip's height, and the bar's value
 * moves the strip. Lines of the file that are not swatches are kept from loading to saving.
 */
#include "colours/SwatchPanel.h"

#include "colours/ColourPanel.h"
#include "colours/frmNewSwatch.h"
#include "document/AppState.h"
#include "platform/ProgramFolder.h"
#include "raster/Rounding.h"
#include "widgets/SurfaceWidget.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QLabel>
#include <QMouseEvent>
#include <QScrollBar>
#include <QtGlobal>

#include <cmath>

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
    // Index 23 stands at column 3, row 2: (36, 24).
    return QPoint(index % PerRow * SwatchStep, index / PerRow * SwatchStep);
}

SwatchScrollRange SwatchScrollRangeFor(int stripHeight)
{
    // Example: a strip 111 high enables the bar with maximum 18, single step 9 (111 / 12 rounded)
    // and page step 111; a strip of 93 or less leaves it disabled.
    SwatchScrollRange range;
    if (stripHeight > ViewportHeight) {
        range.enabled = true;
        range.max = stripHeight - ViewportHeight;
        range.smallChange = toInt32(static_cast<double>(stripHeight) / SwatchStep);
        range.largeChange = stripHeight;
    }
    return range;
}

SwatchPanel::SwatchPanel(AppState& state, ColourPanel& colours, const Platform& platform, QWidget* rightBar)
    : state_(state), colours_(colours), platform_(platform)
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
    // The scroll bar never keeps the focus.
    scrollSwatch_->setFocusPolicy(Qt::NoFocus);
    // A scroll value v moves the strip up by v pixels within the viewport.
    QObject::connect(scrollSwatch_, &QScrollBar::valueChanged, swatchScroll_,
                     [this](int value) { swatchScroll_->move(0, -value); });

    swatchScroll_->installEventFilter(this);
    swatchBg_->installEventFilter(this);
}

SwatchEntry SwatchPanel::entry(int i) const
{
    const SurfaceWidget* swatch = swatches_.at(i);
    // The widgets hold the palette: the colour is the back colour and the name is the tooltip.
    return {swatch->BackColor(), swatch->toolTip()};
}

void SwatchPanel::LoadSwatches(const ProgramFolder& folder, const QString& FileName)
{
    swatchFile_ = folder.filePath(QStringLiteral("swatches"), FileName);
    QFile file(swatchFile_);
    if (!file.open(QIODevice::ReadOnly)) {
        // A missing file only gives a warning and an empty palette; only a file that exists but
        // cannot be opened records a reason, which later blocks saving.
        if (QFileInfo::exists(swatchFile_))
            unreadReason_ = file.errorString();
        qWarning("Tarnwick: cannot read the swatch file %s (%s); the palette is empty.", qPrintable(swatchFile_),
                 qPrintable(file.errorString()));
        return;
    }
    const SwatchFileContent content = ParseSwatchFile(file.readAll());
    for (const SwatchEntry& swatch : content.swatches)
        addLoadedSwatch(swatch);
    // The scroll range is set once, after all swatches are in.
    setScrollRange();
    keptLines_ = content.keptLines;
    if (!keptLines_.isEmpty()) {
        QStringList numbers;
        for (const KeptSwatchLine& line : keptLines_)
            numbers << QString::number(line.lineNumber);
        qWarning("Tarnwick: skipped %s %s of the swatch file %s (not a colour number and a name); the file keeps "
                 "them as they are.",
                 numbers.size() == 1 ? "line" : "lines", qPrintable(numbers.join(QStringLiteral(", "))),
                 qPrintable(swatchFile_));
    }
}

QString SwatchPanel::SaveSwatches()
{
    // Refuses to write over a file that exists but could not be read, so its content is not
    // replaced by the empty palette.
    if (!unreadReason_.isEmpty())
        return QStringLiteral("%1 could not be read (%2), so it is left as it is.")
            .arg(QDir::toNativeSeparators(swatchFile_), unreadReason_);
    QList<SwatchEntry> palette;
    for (int i = 0; i < SwatchCount(); ++i)
        palette.append(entry(i));
    return WriteSwatchFile(swatchFile_, palette, keptLines_);
}

SurfaceWidget* SwatchPanel::createSwatch(const SwatchEntry& entry)
{
    // The new swatch takes the next index, so its name and slot follow the order of loading and
    // adding.
    const int index = static_cast<int>(swatches_.size());
    auto* swatch = new SurfaceWidget(swatchScroll_, QStringLiteral("Swatch(%1)").arg(index),
                                     QRect(SwatchSlot(index), QSize(SwatchSize, SwatchSize)), entry.color,
                                     SurfaceBorder::Flat);
    swatch->setToolTip(entry.name);
    swatch->setCursor(Qt::CrossCursor);
    swatch->installEventFilter(this);
    // In front of its neighbours, so its border covers the edges it shares with them.
    swatch->raise();
    swatch->show();
    swatches_.append(swatch);
    return swatch;
}

void SwatchPanel::addLoadedSwatch(const SwatchEntry& entry)
{
    // With 10 swatches loaded the next free slot is on row 12, giving a strip 51 high;
    // AppendSwatch on the tenth uses its own row 0, giving 39.
    createSwatch(entry);
    // Room for the next free slot's row and two more squares below it.
    setStripHeight(SwatchSlot(SwatchCount()).y());
}

void SwatchPanel::AppendSwatch(const SwatchEntry& entry)
{
    // Room for the new swatch's row and two more below it.
    setStripHeight(createSwatch(entry)->y());
    setScrollRange();
}

void SwatchPanel::setStripHeight(int row)
{
    // The strip is three squares plus the row offset high: row 24 gives 63.
    swatchScroll_->resize(StripWidth, 3 * SwatchSize + row);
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

void SwatchPanel::Swatch_Click(int Index)
{
    // The swatch colour passes through shownColor into the box the mixer edits, then
    // ApplyColorChange refreshes the mixer, the strip and the document.
    state_.SelColor[colours_.GetSelectedColor()] = shownColor(swatches_.at(Index)->BackColor());
    colours_.ApplyColorChange();
}

void SwatchPanel::SwatchScroll_Click()
{
    // Parented to the panel's top-level window.
    auto* dialog = new frmNewSwatch(state_, *this, *platform_.prompts, picture3_->window());
    dialog->show();
}

bool SwatchPanel::eventFilter(QObject* watched, QEvent* event)
{
    if (event->type() == QEvent::Wheel) {
        // The wheel anywhere over the palette scrolls it.
        if (!scrollSwatch_->isEnabled())
            return false;
        QCoreApplication::sendEvent(scrollSwatch_, event);
        return true;
    }
    // SwatchBg carries the filter only for the wheel.
    if (watched == swatchBg_)
        return false;
    // The strip and the swatches: a left click is a release over the press's widget.
    switch (event->type()) {
    case QEvent::MouseButtonPress:
    case QEvent::MouseButtonDblClick:
        // Left presses are consumed and act only on release; other buttons pass through.
        return static_cast<QMouseEvent*>(event)->button() == Qt::LeftButton;
    case QEvent::MouseButtonRelease: {
        const auto* mouse = static_cast<QMouseEvent*>(event);
        if (mouse->button() != Qt::LeftButton)
            return false;
        const auto* widget = static_cast<QWidget*>(watched);
        const QPoint pixel(static_cast<int>(std::floor(mouse->position().x())),
                           static_cast<int>(std::floor(mouse->position().y())));
        // A release off the pressed widget is consumed without an action.
        if (!widget->rect().contains(pixel))
            return true;
        if (watched == swatchScroll_)
            SwatchScroll_Click();
        else
            Swatch_Click(static_cast<int>(swatches_.indexOf(static_cast<SurfaceWidget*>(watched))));
        return true;
    }
    default:
        return false;
    }
}
