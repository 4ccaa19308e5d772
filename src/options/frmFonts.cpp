#include "options/frmFonts.h"

#include "document/TextBox.h"
#include "document/frmPaint.h"
#include "options/FontScroll.h"
#include "options/frmControls.h"
#include "platform/FontCatalogue.h"
#include "platform/QtFontCatalogue.h"
#include "widgets/SurfaceWidget.h"

#include <QCoreApplication>
#include <QFontMetrics>
#include <QLabel>
#include <QScrollBar>

namespace {
constexpr int ScrollBarWidth = 17;

// The height of the sample at the preview size in the list's own font: a label that sizes
// itself to one line. Every preview row takes this height, so the list is laid out without
// resolving a single listed font.
int measurePreviewHeight(const QWidget& widget)
{
    SurfaceFont sample;
    sample.name = widget.font().family();
    sample.size = frmFonts::PreviewPointSize;
    return QFontMetrics(screenFont(sample, widget.logicalDpiY())).height();
}
}

frmFonts::frmFonts(QWidget* popupHost, const FontCatalogue& fonts)
    : QWidget(popupHost), fonts_(fonts)
{
    setObjectName(QStringLiteral("frmFonts"));
    setGeometry(0, 0, DesignWidth, DesignHeight);
    hide();
    fontBg_ = new SurfaceWidget(this, QStringLiteral("FontBg"), rect(), SystemColor::Window, SurfaceBorder::Sunken);
    // The frame's inside clips the list as it moves under the scroll bar.
    viewport_ = new QWidget(fontBg_);
    fontScroll_ = new class FontScroll(*this, viewport_);
    vScroll_ = new QScrollBar(Qt::Vertical, viewport_);
    vScroll_->setObjectName(QStringLiteral("VScroll1"));
    vScroll_->setMinimum(0);
    // The scroll bar never keeps the keyboard.
    vScroll_->setFocusPolicy(Qt::NoFocus);
    connect(vScroll_, &QScrollBar::valueChanged, this, &frmFonts::scrollTo);
}

QWidget& frmFonts::FontScroll()
{
    return *fontScroll_;
}

void frmFonts::setActiveDocument(std::function<frmPaint*()> activeDocument)
{
    activeDocument_ = std::move(activeDocument);
}

void frmFonts::Load(frmControls& controls)
{
    controls_ = &controls;
    hide();
    QCoreApplication::processEvents();
    HoverIndex = -1;

    fontBg_->setGeometry(0, 0, DesignWidth, DesignHeight);
    const int border = fontBg_->borderWidth();
    const int innerWidth = fontBg_->ScaleWidth();
    const int innerHeight = fontBg_->ScaleHeight();
    viewport_->setGeometry(border, border, innerWidth, innerHeight);
    vScroll_->setGeometry(innerWidth - ScrollBarWidth, 0, ScrollBarWidth, innerHeight);

    listFonts_ = sortedFamilyNames(fonts_.families());
    layout_.count = static_cast<int>(listFonts_.size());
    layout_.previewHeight = measurePreviewHeight(*fontScroll_);
    if (!listFonts_.isEmpty())
        controls.LblFont().setText(QLatin1Char(' ') + listFonts_.first());

    const int height = layout_.listHeight();
    fontScroll_->setGeometry(0, 0, innerWidth, std::max(height, FontListLayout::NameRowHeight));
    if (height <= innerHeight) {
        // A short list: no scroll bar, and the frame just holds the list (an empty one
        // keeps room for one row).
        vScroll_->hide();
        const int inner = std::max(height, FontListLayout::NameRowHeight);
        resize(DesignWidth, inner + 2 * border);
        fontBg_->resize(DesignWidth, inner + 2 * border);
        viewport_->resize(innerWidth, inner);
        return;
    }
    const FontScrollRange range = fontScrollRange(height, layout_.count, innerHeight);
    vScroll_->setMaximum(range.maximum);
    vScroll_->setSingleStep(range.smallChange);
    vScroll_->setPageStep(range.largeChange);
    vScroll_->raise();
    vScroll_->show();
}

void frmFonts::scrollTo(int value)
{
    fontScroll_->move(0, -value);
}

void frmFonts::HighlightFont(int Index)
{
    if (HoverIndex == Index || Index < 0 || Index >= layout_.count)
        return;
    const int old = HoverIndex;
    HoverIndex = Index;
    fontScroll_->updateEntry(old);
    fontScroll_->updateEntry(Index);
}

void frmFonts::SelectFont(int Index)
{
    if (!controls_ || Index < 0 || Index >= layout_.count)
        return;
    const QString& name = listFonts_.at(Index);
    controls_->LblFont().setText(QLatin1Char(' ') + name);
    if (controls_->FontsShown)
        controls_->ShowHideFonts();
    frmPaint* paint = activeDocument_ ? activeDocument_() : nullptr;
    if (!paint)
        return;
    paint->document().Buffer.Font.name = name;
    paint->placeTextInput();
}
