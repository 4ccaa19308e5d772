/*
 * Builds the hidden option-bar host: fourteen bars stacked 33 pixels apart in a 561-pixel-wide
 * window. Each bar gets a tool icon drawn over the bar artwork, plus the captions, value boxes,
 * drop-downs and style buttons its tool needs. The constructor then connects the drop-downs and
 * font buttons and creates four stopped hover timers. Only after all that does it hand itself to
 * the slider and the two font pop-ups. Each timer tick passes one style group, its pressed flags
 * and the pointer's global position to HoverButtons.
 */
#include "options/frmControls.h"

#include "options/HoverPoll.h"
#include "options/ToolCursors.h"
#include "options/frmFontStyle.h"
#include "options/frmFonts.h"
#include "options/frmSelector.h"
#include "platform/Pointer.h"
#include "widgets/PictureButton.h"
#include "widgets/ValueLabel.h"

#include <QImage>
#include <QLabel>
#include <QPainter>
#include <QTimer>

namespace {
// Bars are 29 pixels tall with a 4-pixel gap, so bar i sits at y = 33 * i and the window is 14 *
// 33 = 462 pixels high.
constexpr int BarHeight = 29;
constexpr int IconSize = 28;
// One width per bar, indexed by tool number. Text bar 12 is the widest at 545, since its last
// action button ends at 512 + 28 = 540.
constexpr std::array<int, frmControls::BarCount> BarWidths{329, 249, 121, 329, 109, 329, 257,
                                                           329, 225, 297, 297, 361, 545, 329};

// Caption at y 8, as wide as its text but forced to 13 pixels high, as a child of the bar.
QLabel* captionLabel(QWidget* bar, const QString& text, int left)
{
    auto* label = new QLabel(text, bar);
    label->move(left, 8);
    label->adjustSize();
    label->resize(label->width(), 13);
    return label;
}

// A 17-pixel-high box at y 6, the same band as the 17 x 17 drop-downs placed beside it.
QLabel* valueLabel(QWidget* bar, const QString& name, int left, int width, Qt::Alignment alignment,
                   const QString& text = QString())
{
    return makeValueLabel(bar, name, QRect(left, 6, width, 17), alignment, text);
}

PictureButton* pictureButton(QWidget* bar, const QString& name, const QRect& geometry, const QString& picture)
{
    auto* button = new PictureButton(bar, name, geometry, SystemColor::ButtonFace);
    button->setPicture(QImage(picture));
    return button;
}

PictureButton* dropDown(QWidget* bar, const QString& name, int left)
{
    return pictureButton(bar, name, QRect(left, 6, 17, 17), QStringLiteral(":/icons/dropdown.png"));
}

// Style buttons are 21 pixels high and 28 wide unless a width is given, as for the pen bar's
// 23-wide Freehand button.
PictureButton* styleButton(QWidget* bar, const QString& name, int left, int top, const QString& picture, int width = 28)
{
    return pictureButton(bar, name, QRect(left, top, width, 21), picture);
}
}

frmControls::frmControls(AppState& state, const Pointer& pointer, frmSelector& selector, frmFonts& fonts,
                         frmFontStyle& fontStyle, const QWidget& leftBar, QWidget* owner)
    : QWidget(owner, Qt::Window), state_(state), pointer_(pointer), selector_(selector), fonts_(fonts),
      fontStyle_(fontStyle), leftBar_(leftBar), cursors_(LoadToolCursors())
{
    setObjectName(QStringLiteral("frmControls"));
    setWindowTitle(QStringLiteral("Form1"));
    // 14 bars of 29 plus a 4-pixel gap each gives a height of 462.
    resize(561, BarCount * (BarHeight + 4));
    buildBars();
    connectButtons();
    makeHoverTimers();
    selector_.setControls(*this);
    fonts_.setControls(*this);
    fontStyle_.setControls(*this);
}

void frmControls::buildBars()
{
    const QImage background(QStringLiteral(":/artwork/bar.png"));
    for (int i = 0; i < BarCount; ++i) {
        auto* bar = new SurfaceWidget(this, QStringLiteral("DrawToolbar(%1)").arg(i),
                                      QRect(0, i * (BarHeight + 4), BarWidths[i], BarHeight), 0xFFFFFF);
        bar->setPicture(background);
        // Every bar starts hidden; SelectTool shows the current tool's bar and hides the previous
        // one.
        bar->hide();
        bars_[i] = bar;

        // The icon lies on the bar's own shading.
        QImage icon = background.isNull() ? QImage(IconSize, IconSize, QImage::Format_RGB32)
                                          : background.copy(0, 0, IconSize, IconSize);
        // Without the bar artwork, the icon gets a button-face square, so the tool picture still
        // lies on a solid ground.
        if (background.isNull())
            icon.fill(toQRgb(SystemColor::ButtonFace));
        // The temporary QPainter ends with this statement, which finishes the drawing before the
        // icon is handed to the widget.
        QPainter(&icon).drawImage(0, 0, QImage(QStringLiteral(":/tools/icon-%1.png").arg(i)));
        auto* toolIcon = new SurfaceWidget(bar, QStringLiteral("ToolIcon(%1)").arg(i), QRect(0, 0, IconSize, IconSize));
        toolIcon->setPicture(icon);
        icons_[i] = toolIcon;
    }

    const auto right = Qt::AlignRight;
    const auto centre = Qt::AlignHCenter;
    const auto left = Qt::AlignLeft;
    // The index is the setting and drop-down number, not the bar number. Slider value boxes are
    // always right-aligned.
    auto selectorLabel = [this](int bar, int index, int x, int width) {
        lblSelector_[index] = valueLabel(bars_[bar], QStringLiteral("lblSelector(%1)").arg(index), x, width, Qt::AlignRight);
    };
    auto selectorDropDown = [this](int bar, int index, int x) {
        dropDowns_[index] = dropDown(bars_[bar], QStringLiteral("CmdDropDown(%1)").arg(index), x);
    };

    // 1 Pen
    captionLabel(bars_[1], QStringLiteral("Brush:"), 32);
    // Across the bars the settings are pen 4, airbrush 2 and 0, rectangle 5, circle 6, brighten 3
    // and 1, text 7, blur 8. That uses each of 0..8 once, so every dropDowns_ and lblSelector_
    // slot is filled before connectButtons reads them.
    selectorLabel(1, 4, 68, 53);
    selectorDropDown(1, 4, 124);
    captionLabel(bars_[1], QStringLiteral("Style:"), 152);
    penStyle_[0] = styleButton(bars_[1], QStringLiteral("Cmd3(0)"), 184, 0, QStringLiteral(":/icons/pen-0.png"), 23);
    penStyle_[1] = styleButton(bars_[1], QStringLiteral("Cmd3(1)"), 216, 0, QStringLiteral(":/icons/pen-1.png"));
    penStyle_[0]->setToolTip(QStringLiteral("Freehand"));
    penStyle_[1]->setToolTip(QStringLiteral("Straight Line"));

    // 2 Magnifying
    captionLabel(bars_[2], QStringLiteral("Zoom:"), 32);
    lblZoom_ = valueLabel(bars_[2], QStringLiteral("lblZoom"), 68, 45, centre, QStringLiteral("100 %"));

    // 4 Gradient
    captionLabel(bars_[4], QStringLiteral("Angle:"), 32);
    lblAngle_ = valueLabel(bars_[4], QStringLiteral("lblAngle"), 68, 37, centre, QStringLiteral("N/A"));

    // 6 Airbrush and 11 Brighten: size and pressure, each with its slider
    const auto sizeAndPressure = [&](int bar, int sizeIndex, int pressureIndex) {
        captionLabel(bars_[bar], QStringLiteral("Size:"), 32);
        selectorLabel(bar, sizeIndex, 60, 53);
        selectorDropDown(bar, sizeIndex, 116);
        captionLabel(bars_[bar], QStringLiteral("Pressure:"), 144);
        selectorLabel(bar, pressureIndex, 192, 41);
        selectorDropDown(bar, pressureIndex, 236);
    };
    // Airbrush: size is setting 2, pressure setting 0.
    sizeAndPressure(6, 2, 0);

    // 8 Eyedropper
    captionLabel(bars_[8], QStringLiteral("Color:"), 32);
    // A flat 29 x 21 colour swatch, starting black to match the three 0 labels after it.
    colorPick_ = new SurfaceWidget(bars_[8], QStringLiteral("ColorPick"), QRect(64, 4, 29, 21), 0x000000,
                                   SurfaceBorder::Flat);
    captionLabel(bars_[8], QStringLiteral("RGB:"), 108);
    lblRed_ = valueLabel(bars_[8], QStringLiteral("lblRed"), 140, 25, right, QStringLiteral("0"));
    lblGreen_ = valueLabel(bars_[8], QStringLiteral("lblGreen"), 168, 25, right, QStringLiteral("0"));
    lblBlue_ = valueLabel(bars_[8], QStringLiteral("lblBlue"), 196, 25, right, QStringLiteral("0"));

    // 9 Rectangle and 10 Circle
    const QStringList shapeTips{QStringLiteral("Border Only"), QStringLiteral("Border and Fill"),
                                QStringLiteral("Fill Only")};
    for (int bar : {9, 10}) {
        // The rectangle bar uses setting 5 and the circle bar setting 6; the two are otherwise
        // built alike.
        const int index = bar == 9 ? 5 : 6;
        captionLabel(bars_[bar], QStringLiteral("Bordersize:"), 32);
        selectorLabel(bar, index, 88, 53);
        selectorDropDown(bar, index, 144);
        captionLabel(bars_[bar], QStringLiteral("Style:"), 172);
        auto& group = bar == 9 ? rectStyle_ : circleStyle_;
        for (int i = 0; i < 3; ++i) {
            // Named Cmd(i) on bar 9 and Cmd2(i) on bar 10, 32 pixels apart from x 204.
            group[i] = styleButton(bars_[bar], QStringLiteral("%1(%2)").arg(bar == 9 ? "Cmd" : "Cmd2").arg(i),
                                   204 + 32 * i, 4, QStringLiteral(":/icons/shape-%1.png").arg(i));
            group[i]->setToolTip(shapeTips[i]);
        }
    }

    // 11 Brighten
    sizeAndPressure(11, 3, 1);
    captionLabel(bars_[11], QStringLiteral("Style:"), 264);
    lightMode_[0] = styleButton(bars_[11], QStringLiteral("Cmd4(0)"), 296, 4, QStringLiteral(":/icons/light-0.png"));
    lightMode_[1] = styleButton(bars_[11], QStringLiteral("Cmd4(1)"), 328, 4, QStringLiteral(":/icons/light-1.png"));
    lightMode_[0]->setToolTip(QStringLiteral("Brighten"));
    lightMode_[1]->setToolTip(QStringLiteral("Darken"));

    // 12 Text
    captionLabel(bars_[12], QStringLiteral("Size:"), 32);
    selectorLabel(12, 7, 60, 53);
    selectorDropDown(12, 7, 116);
    captionLabel(bars_[12], QStringLiteral("Font:"), 144);
    lblFont_ = valueLabel(bars_[12], QStringLiteral("LblFont"), 172, 97, left);
    cmdFont_ = dropDown(bars_[12], QStringLiteral("CmdFont"), 272);
    captionLabel(bars_[12], QStringLiteral("Font:"), 300);
    lblFontStyle_ = valueLabel(bars_[12], QStringLiteral("lblFontStyle"), 328, 81, left);
    cmdFontStyle_ = dropDown(bars_[12], QStringLiteral("CmdFontStyle"), 412);
    captionLabel(bars_[12], QStringLiteral("Action:"), 440);
    // Apply Text and Cancel Text; connectTextButtons gives these two their event filter and click
    // handlers.
    cmdButton_[0] = styleButton(bars_[12], QStringLiteral("CmdButton(0)"), 480, 4, QStringLiteral(":/icons/text-apply.png"));
    cmdButton_[1] = styleButton(bars_[12], QStringLiteral("CmdButton(1)"), 512, 4, QStringLiteral(":/icons/text-cancel.png"));

    // 13 Blur
    captionLabel(bars_[13], QStringLiteral("Size:"), 32);
    selectorLabel(13, 8, 60, 53);
    selectorDropDown(13, 8, 116);
}

void frmControls::connectButtons()
{
    // Each lambda keeps its own index, so a click reaches ClickDropDown with 0..8.
    for (int i = 0; i < DropDownCount; ++i)
        connect(dropDowns_[i], &PictureButton::clicked, this, [this, i] { ClickDropDown(i); });
    connect(cmdFont_, &PictureButton::clicked, this, &frmControls::ShowHideFonts);
    connect(cmdFontStyle_, &PictureButton::clicked, this, &frmControls::ShowHideFontStyle);
    connectTextButtons();
}

void frmControls::makeHoverTimers()
{
    // Each timer ticks every 100 ms and calls one poll member; it is a child of the host and is
    // not started here.
    auto make = [this](void (frmControls::*poll)()) {
        auto* timer = new QTimer(this);
        timer->setInterval(100);
        connect(timer, &QTimer::timeout, this, poll);
        return timer;
    };
    CmdTimer = make(&frmControls::HoverRectStyleButtons);
    CircleTimer = make(&frmControls::HoverCircleStyleButtons);
    BrushTimer = make(&frmControls::HoverPenStyleButtons);
    LightTimer = make(&frmControls::HoverLightButtons);
}

void frmControls::startHoverTimers()
{
    // Calling start on a running QTimer restarts it, so a second call only resets the polls'
    // phase.
    for (QTimer* timer : {CmdTimer, CircleTimer, BrushTimer, LightTimer})
        timer->start();
}

void frmControls::HoverRectStyleButtons()
{
    // The rectangle and circle groups are both passed ShapeButtonDown, the one set of flags for
    // the shared shape style.
    HoverButtons(rectStyle_, state_.ShapeButtonDown, pointer_.globalPosition());
}

void frmControls::HoverCircleStyleButtons()
{
    HoverButtons(circleStyle_, state_.ShapeButtonDown, pointer_.globalPosition());
}

void frmControls::HoverPenStyleButtons()
{
    HoverButtons(penStyle_, state_.PenButtonDown, pointer_.globalPosition());
}

void frmControls::HoverLightButtons()
{
    HoverButtons(lightMode_, state_.LightButtonDown, pointer_.globalPosition());
}
