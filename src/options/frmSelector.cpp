/*
 * Implements a slider pop-up: a sunken track with a block whose mouse events this window filters.
 * A press on the block records the grab point, and each move while a button is held slides the
 * block and calls CalcPos. CalcPos turns the block's left edge into a value for the setting chosen
 * by Tag, writes it to the setting and its label, and sends the text size to the active document.
 */
#include "options/frmSelector.h"

#include "document/AppState.h"
#include "document/frmPaint.h"
#include "options/OptionSettings.h"
#include "options/frmControls.h"
#include "raster/Rounding.h"

#include <QLabel>
#include <QMouseEvent>

frmSelector::frmSelector(QWidget* popupHost, AppState& state)
    : SurfaceWidget(popupHost, QStringLiteral("frmSelector"), QRect(0, 0, 133, 29), SystemColor::ButtonFace),
      state_(state)
{
    hide();
    scrollBar_ = new SurfaceWidget(this, QStringLiteral("ScrollBar"), QRect(4, 10, 125, 9),
                                   SystemColor::ScrollBar, SurfaceBorder::Sunken);
    scrollBlock_ = new SurfaceWidget(this, QStringLiteral("ScrollBlock"), QRect(4, 4, 9, 21),
                                     SystemColor::ButtonFace);
    scrollBlock_->installEventFilter(this);
}

void frmSelector::setActiveDocument(std::function<frmPaint*()> activeDocument)
{
    activeDocument_ = std::move(activeDocument);
}

void frmSelector::Load()
{
    hide();
}

SliderTrack frmSelector::track() const
{
    // Read from the live geometry each call, so the block's current place is always used.
    return SliderTrack{scrollBar_->x(), scrollBar_->width(), scrollBlock_->width()};
}

void frmSelector::CalcPos()
{
    const int i = Tag;
    // Before the first opening Tag is -1, and without an option bar there is no label, so nothing
    // happens.
    if (i < 0 || i >= frmControls::DropDownCount || !controls_)
        return;
    SelectorSetting& setting = state_.SelectorSettings[i];
    // A setting whose Max equals Min is left unchanged wherever the block sits.
    if (setting.Max == setting.Min)
        return;
    const double d = ValueAtBlock(track(), scrollBlock_->x(), setting);
    QLabel& label = controls_->lblSelector(i);
    label.setText(SelectorCaption(d, label));
    // The setting keeps the unformatted value, while the label shows SelectorCaption's text.
    setting.Value = d;
    if (i == TextSizeSetting)
        applyTextSize(setting.Value);
}

// The image prints in the size; the text box shows it at the document's zoom.
void frmSelector::applyTextSize(double size)
{
    frmPaint* paint = activeDocument_ ? activeDocument_() : nullptr;
    if (!paint)
        return;
    paint->document().Buffer.Font.size = size;
    paint->placeTextInput();
}

// The block follows the pointer while any mouse button that went down on it is held.
bool frmSelector::eventFilter(QObject* watched, QEvent* event)
{
    if (watched != scrollBlock_)
        return SurfaceWidget::eventFilter(watched, event);
    switch (event->type()) {
    case QEvent::MouseButtonPress:
        // Any button starts a drag, and the block-relative x is kept so the block does not jump to
        // the pointer.
        GrabX = toInt16Value(static_cast<QMouseEvent*>(event)->position().x());
        Dragging = true;
        return true;
    case QEvent::MouseMove:
        if (Dragging) {
            const double x = static_cast<QMouseEvent*>(event)->position().x();
            // The block is moved before CalcPos, because CalcPos reads the value from the block's
            // new x.
            scrollBlock_->move(DraggedBlockLeft(track(), scrollBlock_->x(), x, GrabX), scrollBlock_->y());
            CalcPos();
        }
        return true;
    case QEvent::MouseButtonRelease:
        // Releasing any button ends the drag.
        Dragging = false;
        return true;
    default:
        return SurfaceWidget::eventFilter(watched, event);
    }
}
