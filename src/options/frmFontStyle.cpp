/*
 * Builds a pop-up of four style entries inside a sunken frame and makes them act like a menu. The
 * pop-up filters each entry's mouse events: a move lights the entry under the pointer, and a left
 * press and release on one entry counts as a click. A click copies the entry's caption and bold
 * and italic flags into the option bar's style box, closes the pop-up if it is shown, and sets the
 * same flags on the active document's buffer font. Clicks do nothing until Load or setControls has
 * supplied the option bar.
 */
#include "options/frmFontStyle.h"

#include "document/frmPaint.h"
#include "options/frmControls.h"
#include "raster/ColorValue.h"
#include "widgets/SurfaceWidget.h"

#include <QCoreApplication>
#include <QLabel>
#include <QMouseEvent>

#include <cmath>

namespace {
// A lit entry takes the active title colours; an unlit one takes the plain window colours.
void paintEntry(QLabel& label, bool lit)
{
    QPalette palette = label.palette();
    palette.setColor(QPalette::Window, toQColor(lit ? SystemColor::ActiveTitle : SystemColor::Window));
    palette.setColor(QPalette::WindowText, toQColor(lit ? SystemColor::TitleText : SystemColor::WindowText));
    label.setPalette(palette);
}
}

// Entry indices follow the caption order, so 1 (" Bold") and 3 (" Bold Italic") are the bold ones.
bool styleIsBold(int i)
{
    return i == 1 || i == 3;
}

// Indices 2 (" Italic") and 3 (" Bold Italic") are the italic ones.
bool styleIsItalic(int i)
{
    return i == 2 || i == 3;
}

frmFontStyle::frmFontStyle(QWidget* popupHost) : QWidget(popupHost)
{
    setObjectName(QStringLiteral("frmFontStyle"));
    // The 50-pixel height fits four entries: the last is placed at y 36 with height 13, so it ends
    // at 49.
    setGeometry(0, 0, 113, 50);
    hide();
    styleBg_ = new SurfaceWidget(this, QStringLiteral("StyleBg"), rect(), SystemColor::Window, SurfaceBorder::Sunken);
    const std::array<QString, StyleCount> captions{QStringLiteral(" Normal"), QStringLiteral(" Bold"),
                                                   QStringLiteral(" Italic"), QStringLiteral(" Bold Italic")};
    // The entries are clipped to the frame's inside, so its sunken edge shows all round.
    const int border = styleBg_->borderWidth();
    auto* inside = new QWidget(styleBg_);
    inside->setGeometry(border, border, styleBg_->ScaleWidth(), styleBg_->ScaleHeight());
    for (int i = 0; i < StyleCount; ++i) {
        auto* label = new QLabel(captions[i], inside);
        label->setObjectName(QStringLiteral("lblStyle(%1)").arg(i));
        // Entries step by 12 pixels but are 13 high, so each overlaps the next by one pixel row,
        // and the later label lies on top.
        label->setGeometry(0, 12 * i, 113, 13);
        label->setAlignment(Qt::AlignLeft | Qt::AlignTop);
        // The Window colour that paintEntry sets is painted only when the label fills its own
        // background.
        label->setAutoFillBackground(true);
        // Move events then arrive with no button held, which is what lets hovering light an entry.
        label->setMouseTracking(true);
        QFont font = label->font();
        font.setBold(styleIsBold(i));
        font.setItalic(styleIsItalic(i));
        label->setFont(font);
        paintEntry(*label, false);
        // The entries' events reach this pop-up's eventFilter.
        label->installEventFilter(this);
        lblStyle_[i] = label;
    }
}

void frmFontStyle::setActiveDocument(std::function<frmPaint*()> activeDocument)
{
    activeDocument_ = std::move(activeDocument);
}

void frmFontStyle::Load(frmControls& controls)
{
    controls_ = &controls;
    hide();
    QCoreApplication::processEvents();
    // Only the caption is copied here; the box's bold and italic flags stay as they are.
    controls.lblFontStyle().setText(lblStyle(0).text());
}

void frmFontStyle::lblStyle_MouseMove(int Index)
{
    // Moves within the entry that is already lit return early, so nothing is repainted.
    if (Index < 0 || Index >= StyleCount || HoverIndex == Index)
        return;
    // For example, moving from Bold to Italic unlights entry 1, lights entry 2 and sets HoverIndex
    // to 2.
    paintEntry(lblStyle(HoverIndex), false);
    paintEntry(lblStyle(Index), true);
    HoverIndex = Index;
}

void frmFontStyle::lblStyle_Click(int Index)
{
    // Without an option bar the click is ignored.
    if (!controls_ || Index < 0 || Index >= StyleCount)
        return;
    // ShowHideFontStyle is called only while FontStyleShown is set, so a click never reopens the
    // pop-up.
    if (controls_->FontStyleShown)
        controls_->ShowHideFontStyle();
    QLabel& box = controls_->lblFontStyle();
    box.setText(lblStyle(Index).text());
    QFont font = box.font();
    font.setBold(styleIsBold(Index));
    font.setItalic(styleIsItalic(Index));
    box.setFont(font);

    frmPaint* paint = activeDocument_ ? activeDocument_() : nullptr;
    // With no open document only the style box changes.
    if (!paint)
        return;
    SurfaceFont& print = paint->document().Buffer.Font;
    print.bold = styleIsBold(Index);
    print.italic = styleIsItalic(Index);
    paint->placeTextInput();
}

int frmFontStyle::entryOf(QObject* watched) const
{
    for (int i = 0; i < StyleCount; ++i) {
        if (watched == lblStyle_[i])
            return i;
    }
    return -1;
}

// A click is the left button going down and up on the same entry.
bool frmFontStyle::eventFilter(QObject* watched, QEvent* event)
{
    const int i = entryOf(watched);
    if (i < 0)
        return QWidget::eventFilter(watched, event);
    switch (event->type()) {
    case QEvent::MouseMove:
        lblStyle_MouseMove(i);
        break;
    case QEvent::MouseButtonPress:
        // Only a left press sets up a click.
        if (static_cast<QMouseEvent*>(event)->button() == Qt::LeftButton)
            pressedEntry_ = i;
        break;
    case QEvent::MouseButtonRelease: {
        auto* mouse = static_cast<QMouseEvent*>(event);
        if (mouse->button() != Qt::LeftButton)
            break;
        // The position is relative to the label and is floored to whole pixels, so 12.7 becomes
        // 12.
        const QPoint at(static_cast<int>(std::floor(mouse->position().x())),
                        static_cast<int>(std::floor(mouse->position().y())));
        // A release off the pressed entry fails the rect test, so dragging off an entry cancels
        // the click.
        const bool same = pressedEntry_ == i && lblStyle(i).rect().contains(at);
        // Cleared on every left release, so an old press cannot pair with a later release.
        pressedEntry_ = -1;
        if (same)
            lblStyle_Click(i);
        break;
    }
    default:
        break;
    }
    // Events are passed on rather than consumed.
    return QWidget::eventFilter(watched, event);
}
