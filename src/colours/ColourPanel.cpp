/*
 * Builds the left-bar colour panel and keeps AppState::SelColor, its two boxes, the mixer, the
 * gradient strip and the active document in step. Mouse input reaches it only through eventFilter:
 * presses on the strip go to Gradient_MouseDown, every event on a thumb goes to handleThumb, and a
 * left release inside another watched widget goes to handleClick. SetColorBars writes the mixer's
 * three values back into the edited colour, and ApplyColorChange runs it together with the box,
 * strip and document updates after a change to AppState. A thumb drag is a press, moves and a
 * release, tracked by draggedBar_ and DragStartX.
 */
#include "colours/ColourPanel.h"

#include "colours/ColourMixer.h"
#include "colours/Gradients.h"
#include "document/AppState.h"
#include "document/frmPaint.h"
#include "raster/Rounding.h"
#include "widgets/SurfaceWidget.h"

#include <QImage>
#include <QMouseEvent>

#include <algorithm>
#include <cmath>
#include <utility>

ColourPanel::ColourPanel(AppState& state, QWidget* leftBar, QWidget* rightBar)
    : state_(state), mixer_(std::make_unique<ColourMixer>(rightBar))
{
    colorsBg_ = new SurfaceWidget(leftBar, QStringLiteral("ColorsBg"), QRect(0, 236, 61, 81), SystemColor::ButtonFace);
    // Box 1 is created first, so box 0, made after it, stacks above it.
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
    gradient_->setCursor(Qt::CrossCursor);

    // Mouse input for these widgets, the mixer's two boxes and its three thumbs reaches the panel
    // only through eventFilter, so each of them must carry the filter.
    for (QWidget* w : {selColor_[0], selColor_[1], shiftColors_, restoreColors_, gradient_})
        w->installEventFilter(this);
    for (int i = 0; i < 2; ++i)
        mixer_->ColorBlend(i).installEventFilter(this);
    for (int i = 0; i < 3; ++i)
        mixer_->ColorScroll(i).installEventFilter(this);
}

ColourPanel::~ColourPanel() = default;

QWidget& ColourPanel::SwatchesBg()
{
    return mixer_->SwatchesBg();
}

void ColourPanel::setActiveDocument(std::function<frmPaint*()> activeDocument)
{
    activeDocument_ = std::move(activeDocument);
}

void ColourPanel::ShowSelColors()
{
    for (int k = 0; k < 2; ++k)
        selColor_[k]->setBackColor(state_.SelColor[k]);
}

void ColourPanel::showBlendColors()
{
    for (int k = 0; k < 2; ++k)
        mixer_->ColorBlend(k).setBackColor(state_.SelColor[k]);
}

void ColourPanel::SetColorBars()
{
    const int k = state_.ActiveColorIndex;
    if (DraggingColorBar()) {
        // Only the dragged channel follows its thumb; the other two keep their values.
        mixer_->setChannel(draggedBar_, ColorBarScale::ValueAtThumb(mixer_->ColorScrollLeft(draggedBar_)));
    } else {
        // Outside a drag, all three channels come from the edited colour, clamped to 0..255, and
        // each thumb is placed exactly for its value.
        const ColorChannels c = splitColor(state_.SelColor[k]);
        const std::array<int, 3> values{c.red, c.green, c.blue};
        for (int i = 0; i < 3; ++i) {
            const int v = std::clamp(values[i], 0, 255);
            mixer_->setChannel(i, v);
            mixer_->setColorScrollLeft(i, ColorBarScale::ThumbLeftFor(v));
        }
    }
    // The mixer's three values become the edited colour in its blend box, in AppState and in its
    // colour box; during a drag this is how the thumb's value reaches AppState.
    const ColorValue mixed = mixer_->mixedColor();
    mixer_->ColorBlend(k).setBackColor(mixed);
    state_.SelColor[k] = mixed;
    selColor_[k]->setBackColor(mixed);
    // Last, because the bars are drawn from the label values set above.
    mixer_->FillColorBars();
}

int ColourPanel::GetSelectedColor() const
{
    return state_.ActiveColorIndex;
}

void ColourPanel::DrawGradientScale()
{
    FillGradient(gradient_->surface(), state_.SelColor[0], state_.SelColor[1]);
}

void ColourPanel::ApplyColorChange()
{
    // SetColorBars runs before the strip is drawn because it writes the edited colour back into
    // AppState, which the strip reads; the document gets the colours last.
    ShowSelColors();
    showBlendColors();
    SetColorBars();
    DrawGradientScale();
    PushColorsToDocument();
}

void ColourPanel::PushColorsToDocument()
{
    // Only the text box background is set here; PreviewForeColor looks up the document again for
    // the foreground.
    if (frmPaint* window = activeDocument_ ? activeDocument_() : nullptr)
        window->document().TextInput.BackColor = state_.SelColor[1];
    PreviewForeColor(state_.SelColor[0]);
}

void ColourPanel::PreviewForeColor(ColorValue color)
{
    frmPaint* window = activeDocument_ ? activeDocument_() : nullptr;
    if (!window)
        return;
    window->document().Buffer.ForeColor = color;
    window->document().TextInput.ForeColor = color;
    window->placeTextInput();
}

void ColourPanel::ColorBlend_Click(int Index)
{
    // Choosing the other box only changes which colour the mixer edits; no colour changes, so the
    // strip and the document stay as they are.
    state_.ActiveColorIndex = Index;
    SetColorBars();
}

void ColourPanel::RestoreColors_Click()
{
    state_.SelColor[0] = RGB(0, 0, 0);
    state_.SelColor[1] = RGB(255, 255, 255);
    state_.ActiveColorIndex = 0;
    ApplyColorChange();
}

void ColourPanel::ShiftColors_Click()
{
    // After the swap the mixer edits the foreground again, whichever box it edited before.
    state_.ActiveColorIndex = 0;
    std::swap(state_.SelColor[0], state_.SelColor[1]);
    ApplyColorChange();
}

// Any button picks: the left one the foreground, the others the background. The mixer
// then shows the colour it edits, so the next drag starts from there.
void ColourPanel::Gradient_MouseDown(Qt::MouseButton Button, const QPointF& at)
{
    const int b = gradient_->borderWidth();
    // The mouse position includes the sunken border; subtracting it gives the surface pixel, so
    // with a border of 2 a press at (5.7, 3.2) reads pixel (3, 1).
    const int x = static_cast<int>(std::floor(at.x())) - b;
    const int y = static_cast<int>(std::floor(at.y())) - b;
    const Surface& strip = gradient_->surface();
    // The sunken edge is no part of the strip.
    if (!strip.contains(x, y))
        return;
    const int target = Button == Qt::LeftButton ? 0 : 1;
    state_.SelColor[target] = strip.GetPixel(x, y);
    selColor_[target]->setBackColor(state_.SelColor[target]);
    SetColorBars();
    DrawGradientScale();
}

void ColourPanel::ColorScroll_MouseDown(int Index, double X)
{
    // X is in the thumb's own coordinates, and this grab point is kept for the whole drag.
    DragStartX = toInt32(X);
    draggedBar_ = Index;
}

// The strip is redrawn at the release, not while the thumb moves.
void ColourPanel::ColorScroll_MouseMove(int Index, double X)
{
    if (draggedBar_ != Index)
        return;
    const double left = mixer_->ColorScrollLeft(Index);
    // The thumb moves with the pointer, so X - DragStartX is the pointer's motion since the last
    // move: grabbed at 4 with the thumb at 50, a pointer at 7 moves the thumb to 53.
    mixer_->setColorScrollLeft(Index, ColorBarScale::DraggedThumbLeft(left, X - DragStartX));
    // SetColorBars reads the new thumb position as the channel value, and the document draws in
    // the new colour at once.
    SetColorBars();
    PushColorsToDocument();
}

void ColourPanel::ColorScroll_MouseUp()
{
    // Cleared before the strip is drawn; later SetColorBars calls reload all channels from the
    // edited colour.
    draggedBar_ = -1;
    DrawGradientScale();
}

bool ColourPanel::eventFilter(QObject* watched, QEvent* event)
{
    switch (event->type()) {
    case QEvent::MouseButtonPress:
    // A double click is taken as another press.
    case QEvent::MouseButtonDblClick:
        if (watched == gradient_) {
            const auto* mouse = static_cast<QMouseEvent*>(event);
            Gradient_MouseDown(mouse->button(), mouse->position());
            return true;
        }
        return handleThumb(watched, event);
    case QEvent::MouseMove:
        return handleThumb(watched, event);
    case QEvent::MouseButtonRelease: {
        // A release on a thumb always ends the drag, wherever the pointer is.
        if (handleThumb(watched, event))
            return true;
        const auto* mouse = static_cast<QMouseEvent*>(event);
        const auto* widget = static_cast<QWidget*>(watched);
        const QPoint pixel(static_cast<int>(std::floor(mouse->position().x())),
                           static_cast<int>(std::floor(mouse->position().y())));
        // A click is a left release still over the widget it was pressed on; releasing elsewhere
        // does nothing.
        if (mouse->button() == Qt::LeftButton && widget->rect().contains(pixel))
            return handleClick(watched);
        return false;
    }
    default:
        return QObject::eventFilter(watched, event);
    }
}

bool ColourPanel::handleClick(QObject* watched)
{
    for (int i = 0; i < 2; ++i) {
        if (watched == selColor_[i]) {
            // A colour box changes no colour here; it only emits colorBoxClicked with its index.
            emit colorBoxClicked(i);
            return true;
        }
        if (watched == &mixer_->ColorBlend(i)) {
            ColorBlend_Click(i);
            return true;
        }
    }
    if (watched == restoreColors_) {
        RestoreColors_Click();
        return true;
    }
    if (watched == shiftColors_) {
        ShiftColors_Click();
        return true;
    }
    return false;
}

bool ColourPanel::handleThumb(QObject* watched, QEvent* event)
{
    // Any button pressed on a thumb starts a drag, and every event on a thumb is consumed, so no
    // click handling follows.
    for (int i = 0; i < 3; ++i) {
        if (watched != &mixer_->ColorScroll(i))
            continue;
        const double x = static_cast<QMouseEvent*>(event)->position().x();
        if (event->type() == QEvent::MouseMove)
            ColorScroll_MouseMove(i, x);
        else if (event->type() == QEvent::MouseButtonRelease)
            ColorScroll_MouseUp();
        else
            ColorScroll_MouseDown(i, x);
        return true;
    }
    return false;
}
