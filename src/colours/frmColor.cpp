/*
 * A colour picker dialog built by hand. It has a hue strip and a colour field, each a bordered
 * SurfaceWidget, and its marker widgets sit on clipped, mouse-transparent inner widgets. Mouse
 * events on the two boxes reach eventFilter as pixel positions and go to ColorSel_Mouse or
 * ColorMap_Mouse, each keeping its own drag flag. Both end in PickColor, which puts the field
 * pixel under the markers into the labels, NewColor and the ColourPanel preview. Open must come
 * first, because Form_Load reads the colour box Open sets.
 */
#include "colours/frmColor.h"

#include "colours/ColorField.h"
#include "colours/ColourPanel.h"
#include "document/AppState.h"
#include "raster/Rounding.h"
#include "widgets/SurfaceWidget.h"
#include "widgets/ValueLabel.h"

#include <QLabel>
#include <QMouseEvent>
#include <QPainter>
#include <QPushButton>
#include <QScreen>

#include <algorithm>
#include <cmath>

namespace {

// A circle outline of the widget's size, see-through elsewhere.
class CircleMarker : public QWidget {
public:
    CircleMarker(QWidget* parent, int diameter, const QColor& color) : QWidget(parent), color_(color)
    {
        resize(diameter, diameter);
        // Mouse-transparent so that a press on a marker falls through to the colour field beneath,
        // whose event filter does the picking.
        setAttribute(Qt::WA_TransparentForMouseEvents);
    }

protected:
    void paintEvent(QPaintEvent*) override
    {
        QPainter painter(this);
        painter.setPen(color_);
        // Shrunk by one on the right and bottom so the one-pixel outline stays inside the widget:
        // a 13-pixel marker draws across pixels 0 to 12.
        painter.drawEllipse(rect().adjusted(0, 0, -1, -1));
    }

private:
    QColor color_;
};

// The inside of a bordered picture box, so that what is placed on it is clipped to it.
QWidget* insideOf(SurfaceWidget& box)
{
    auto* inside = new QWidget(&box);
    const int b = box.borderWidth();
    // Offset by the border and sized to the scale area, so children are cut off at the border's
    // inner edge; mouse-transparent, so presses still reach the box.
    inside->setGeometry(b, b, box.ScaleWidth(), box.ScaleHeight());
    inside->setAttribute(Qt::WA_TransparentForMouseEvents);
    return inside;
}

// A pointer position as a pixel inside a bordered box.
QPointF pixelInside(const SurfaceWidget& box, const QPointF& position)
{
    const int b = box.borderWidth();
    // Floors before taking off the border: with a border of 2, a pointer at (2.7, 5.2) becomes
    // pixel (0, 3).
    return {std::floor(position.x()) - b, std::floor(position.y()) - b};
}

float clampToBound(float value, float bound)
{
    return std::clamp(value, 0.0f, bound);
}

} // namespace

frmColor::frmColor(AppState& state, ColourPanel& colours, QWidget* parent)
    : QDialog(parent, Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowCloseButtonHint
                          | Qt::MSWindowsFixedSizeDialogHint),
      state_(state), colours_(colours)
{
    setObjectName(QStringLiteral("frmColor"));
    setWindowTitle(QStringLiteral("Color Picker"));
    setWindowModality(Qt::WindowModal);
    setFixedSize(369, 291);

    lblTitle_ = new QLabel(QStringLiteral("Select color:"), this);
    lblTitle_->move(4, 4);
    lblTitle_->adjustSize();

    colorSel_ = new SurfaceWidget(this, QStringLiteral("ColorSel"), QRect(4, 20, 259, 259), 0xFFFFFF,
                                  SurfaceBorder::Sunken);
    QWidget* field = insideOf(*colorSel_);
    // PickColor offsets these by 6 and 5, so both are centred on the picked pixel X: the 13-pixel
    // circle spans X-6 to X+6 and the 11-pixel one X-5 to X+5.
    selObject_[0] = new CircleMarker(field, 13, Qt::black);
    selObject_[1] = new CircleMarker(field, 11, Qt::white);

    colorMap_ = new SurfaceWidget(this, QStringLiteral("ColorMap"), QRect(272, 20, 17, 259), 0xFFFFFF,
                                  SurfaceBorder::Sunken);
    // The hue marker, a one-pixel black line on the strip's clipped inner area.
    line1_ = new QWidget(insideOf(*colorMap_));
    line1_->setAutoFillBackground(true);
    QPalette black = line1_->palette();
    black.setColor(QPalette::Window, Qt::black);
    line1_->setPalette(black);

    auto* picture1 = new SurfaceWidget(this, QStringLiteral("Picture1"), QRect(296, 20, 69, 61),
                                       SystemColor::ButtonFace, SurfaceBorder::Sunken);
    QWidget* swatches = insideOf(*picture1);
    // NewColor holds the picked colour, OldColor the target box's colour at opening; the second
    // starts at row 28, so the two share one row.
    newColor_ = new SurfaceWidget(swatches, QStringLiteral("NewColor"), QRect(0, 0, 65, 29), 0);
    oldColor_ = new SurfaceWidget(swatches, QStringLiteral("OldColor"), QRect(0, 28, 65, 29), 0);

    const std::array<QString, 3> channelNames{QStringLiteral("Red:"), QStringLiteral("Green:"),
                                              QStringLiteral("Blue:")};
    for (int i = 0; i < 3; ++i) {
        auto* name = new QLabel(channelNames[i], this);
        name->setGeometry(296, 92 + 20 * i, 41, 13);
        lblRGB_[i] = makeValueLabel(this, QStringLiteral("lblRGB(%1)").arg(i), QRect(336, 88 + 20 * i, 29, 17),
                                    Qt::AlignRight | Qt::AlignVCenter, QStringLiteral("0"));
    }

    // Index 1 is OK and 0 Cancel; both go through accept or reject into done, which does the
    // writing back.
    command1_[1] = new QPushButton(QStringLiteral("OK"), this);
    command1_[1]->setGeometry(296, 232, 69, 21);
    connect(command1_[1], &QPushButton::clicked, this, &QDialog::accept);
    command1_[0] = new QPushButton(QStringLiteral("Cancel"), this);
    command1_[0]->setGeometry(296, 260, 69, 21);
    connect(command1_[0], &QPushButton::clicked, this, &QDialog::reject);

    colorSel_->installEventFilter(this);
    colorMap_->installEventFilter(this);
}

void frmColor::Open(int Index)
{
    // Set before Form_Load, which reads this box's colour on the first opening.
    state_.ColorPickTarget = Index;
    if (!loaded_) {
        Form_Load();
        // Centred on the screen the first time; where the user puts it afterwards it stays.
        if (const QScreen* screen = parentWidget() ? parentWidget()->screen() : this->screen())
            move(screen->availableGeometry().center() - rect().center());
    }
    // OldColor follows the target box at each opening, while NewColor is set only at the first
    // load and afterwards keeps the last picked colour.
    oldColor_->setBackColor(state_.SelColor[Index]);
    lblTitle_->setText(Index != 0 ? QStringLiteral("Select background color:")
                                  : QStringLiteral("Select foreground color:"));
    lblTitle_->adjustSize();
    show();
    raise();
    activateWindow();
}

void frmColor::Form_Load()
{
    loaded_ = true;
    DrawHueStrip(colorMap_->surface());
    // The markers start left of the field, clipped out of view; the hue marker starts at row 0 and
    // the field is drawn for the hue found there.
    markerCentre_ = QPointF(-14.0, 118.0);
    selObject_[0]->move(-20, 112);
    selObject_[1]->move(-20, 113);
    placeHueMarker(0.0f);
    const ColorValue current = state_.SelColor[state_.ColorPickTarget];
    newColor_->setBackColor(current);
    const ColorChannels c = splitColor(current);
    lblRGB_[0]->setText(QString::number(c.red));
    lblRGB_[1]->setText(QString::number(c.green));
    lblRGB_[2]->setText(QString::number(c.blue));
    DrawColorField(hueUnderMarker());
}

void frmColor::DrawColorField(ColorValue hue)
{
    ::DrawColorField(colorSel_->surface(), hue);
}

void frmColor::placeHueMarker(float y)
{
    line1Y_ = y;
    // Line1Y keeps the unrounded row; the line itself sits at the rounded row across the strip's
    // inner width.
    line1_->setGeometry(0, toInt32(y), colorMap_->ScaleWidth(), 1);
}

ColorValue frmColor::hueUnderMarker() const
{
    // Reads column 1 of the strip, so the hue is whatever DrawHueStrip painted on that row.
    return colorMap_->surface().GetPixel(1, toInt32(line1Y_));
}

// The markers follow the point even outside the field; the colour is read inside it.
void frmColor::PickColor(float X, float Y)
{
    markerCentre_ = QPointF(X, Y);
    selObject_[0]->move(toInt32(X - 6.0f), toInt32(Y - 6.0f));
    selObject_[1]->move(toInt32(X - 5.0f), toInt32(Y - 5.0f));
    // Clamped only from below: ColorSel_Mouse already clamps to the field, but ColorMap_Mouse
    // passes markerCentre_, which before the first pick is (-14, 118) and so reads pixel (0, 118).
    X = std::max(X, 0.0f);
    Y = std::max(Y, 0.0f);
    const ColorValue c = colorSel_->surface().GetPixel(toInt32(X), toInt32(Y));
    const ColorChannels channels = splitColor(c);
    lblRGB_[0]->setText(QString::number(channels.red));
    lblRGB_[1]->setText(QString::number(channels.green));
    lblRGB_[2]->setText(QString::number(channels.blue));
    newColor_->setBackColor(c);
    colours_.PreviewForeColor(c);
}

void frmColor::ColorSel_Mouse(QEvent::Type type, float X, float Y)
{
    // Clamped before the markers move, so a drag past the edge pins both the markers and the pick
    // to the field's outermost row or column.
    X = clampToBound(X, static_cast<float>(colorSel_->ScaleWidth() - 1));
    Y = clampToBound(Y, static_cast<float>(colorSel_->ScaleHeight() - 1));
    // A press starts a drag, a move counts only during one, and anything else (the release) ends
    // it; every case that gets past this point picks.
    if (type == QEvent::MouseButtonPress) {
        SelDragging = true;
    } else if (type == QEvent::MouseMove) {
        if (!SelDragging)
            return;
    } else {
        SelDragging = false;
    }
    PickColor(X, Y);
}

// The field is redrawn for the new hue at the release, not while the marker moves; then
// the colour under the markers is picked again from the new field.
void frmColor::ColorMap_Mouse(QEvent::Type type, float Y)
{
    // A press only arms the drag; the hue line first moves on a move or on the release.
    if (type == QEvent::MouseButtonPress) {
        MapDragging = true;
        return;
    }
    if (type == QEvent::MouseMove && !MapDragging)
        return;
    placeHueMarker(clampToBound(Y, static_cast<float>(colorMap_->ScaleHeight() - 1)));
    if (type == QEvent::MouseMove)
        return;
    MapDragging = false;
    DrawColorField(hueUnderMarker());
    PickColor(static_cast<float>(markerCentre_.x()), static_cast<float>(markerCentre_.y()));
}

bool frmColor::eventFilter(QObject* watched, QEvent* event)
{
    QEvent::Type type = event->type();
    // A double click counts as a press, so a quick second click still starts a pick or a drag.
    if (type == QEvent::MouseButtonDblClick)
        type = QEvent::MouseButtonPress;
    if (type != QEvent::MouseButtonPress && type != QEvent::MouseMove && type != QEvent::MouseButtonRelease)
        return QDialog::eventFilter(watched, event);
    const auto* mouse = static_cast<QMouseEvent*>(event);
    if (watched == colorSel_) {
        const QPointF at = pixelInside(*colorSel_, mouse->position());
        ColorSel_Mouse(type, static_cast<float>(at.x()), static_cast<float>(at.y()));
        return true;
    }
    if (watched == colorMap_) {
        ColorMap_Mouse(type, static_cast<float>(pixelInside(*colorMap_, mouse->position()).y()));
        return true;
    }
    return QDialog::eventFilter(watched, event);
}

void frmColor::done(int result)
{
    // The base class hides the dialog and sets the result first; only after OK is NewColor's
    // colour copied into the target box and ApplyColorChange called.
    QDialog::done(result);
    if (result == QDialog::Accepted) {
        state_.SelColor[state_.ColorPickTarget] = newColor_->BackColor();
        colours_.ApplyColorChange();
    }
    if (QWidget* main = parentWidget()) {
        main->activateWindow();
        main->setFocus();
    }
}
