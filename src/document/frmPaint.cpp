#include "document/frmPaint.h"

#include "document/AppState.h"
#include "document/CanvasPainter.h"
#include "document/PaintCanvas.h"
#include "document/TextInputEdit.h"
#include "document/ToolShortcuts.h"
#include "raster/ColorValue.h"

#include <QApplication>
#include <QCloseEvent>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QScrollBar>
#include <QWheelEvent>

#include <algorithm>

namespace {

constexpr int WheelLinePixels = 20;

// The canvas pixels a turn of the wheel by `angle` scrolls: the desktop's lines per notch
// (three unless the user chose otherwise) of WheelLinePixels each, never more than the
// `visible` part at once. A positive angle (the wheel turned away from the user) scrolls
// towards the start.
int wheelScroll(int angle, int visible)
{
    const qint64 pixels = -qint64(angle) * QApplication::wheelScrollLines() * WheelLinePixels
        / QWheelEvent::DefaultDeltasPerStep;
    return static_cast<int>(std::clamp<qint64>(pixels, -visible, visible));
}

void applyRange(QScrollBar& bar, const ScrollRange& range, int value)
{
    bar.setRange(range.minimum, range.maximum);
    bar.setSingleStep(range.smallChange);
    bar.setPageStep(range.largeChange);
    bar.setValue(value);
}

} // namespace

QString literalWindowTitle(const QString& text)
{
    QString title = text;
    return title.replace(QStringLiteral("[*]"), QStringLiteral("[*][*]"));
}

frmPaint::frmPaint(AppState& state, QWidget* parent)
    : QWidget(parent),
      state_(state),
      Back(new QWidget(this)),
      PaintArea(new PaintCanvas(doc_, Back)),
      HScroll1(new QScrollBar(Qt::Horizontal, this)),
      VScroll1(new QScrollBar(Qt::Vertical, this)),
      TextInput(new TextInputEdit(PaintArea))
{
    QPalette backPalette = Back->palette();
    backPalette.setColor(QPalette::Window, toQColor(SystemColor::ButtonFace));
    Back->setPalette(backPalette);
    Back->setAutoFillBackground(true);

    for (QScrollBar* bar : {HScroll1, VScroll1}) {
        bar->setFocusPolicy(Qt::NoFocus); // the canvas keeps the keyboard
        bar->setRange(0, 0);
        connect(bar, &QScrollBar::valueChanged, this, &frmPaint::scrollBarMoved);
        bar->installEventFilter(this); // for the wheel
    }

    connect(TextInput, &TextInputEdit::textChanged, this, &frmPaint::textTyped);
    QPalette textPalette = TextInput->palette();
    textPalette.setColor(QPalette::Base, Qt::white);
    TextInput->setPalette(textPalette);
    TextInput->hide();

    PaintArea->setMouseTracking(true); // the read-outs follow the pointer, buttons held or not
    connect(PaintArea, &PaintCanvas::mouseLost, this, [this] { mouse_.EndDrag(); });
    setFocusProxy(PaintArea);
    for (QWidget* w : {static_cast<QWidget*>(PaintArea), Back, static_cast<QWidget*>(TextInput)})
        w->installEventFilter(this);

    doc_.setView(this);
    captionChanged();
}

frmPaint::~frmPaint()
{
    PaintArea->disconnect(this); // the canvas outlives the mouse handlers
    doc_.setView(nullptr);
}

void frmPaint::setSelectTool(std::function<void(int)> selectTool)
{
    selectTool_ = std::move(selectTool);
}

void frmPaint::setToolFeedback(ToolFeedback* feedback)
{
    mouse_.setFeedback(feedback);
}

void frmPaint::setClosePrompt(std::function<bool(frmPaint&)> closePrompt)
{
    closePrompt_ = std::move(closePrompt);
}

QSize frmPaint::sizeHint() const
{
    return doc_.canvasOuterSize() + QSize(VScroll1->sizeHint().width(), HScroll1->sizeHint().height());
}

bool frmPaint::eventFilter(QObject* watched, QEvent* event)
{
    if (event->type() == QEvent::KeyPress && selectToolForKey(*static_cast<QKeyEvent*>(event)))
        return true;
    if (watched == PaintArea)
        forwardCanvasEvent(event);
    if (event->type() == QEvent::Wheel && watched != TextInput) {
        scrollByWheel(*static_cast<QWheelEvent*>(event), watched == HScroll1);
        return true;
    }
    return QWidget::eventFilter(watched, event);
}

void frmPaint::keyPressEvent(QKeyEvent* event)
{
    if (!selectToolForKey(*event))
        QWidget::keyPressEvent(event);
}

// Letters choose tools, except while the text tool types, while Ctrl, Alt or Meta is
// held, and while a mouse button is held on the canvas. A drag whose button is up by now
// ended where the canvas could not see it: it ends here.
bool frmPaint::selectToolForKey(const QKeyEvent& event)
{
    PaintArea->letGoUnless(QGuiApplication::mouseButtons());
    if (state_.CurrentTool == ToolText)
        return false;
    if (event.modifiers() & (Qt::ControlModifier | Qt::AltModifier | Qt::MetaModifier))
        return false;
    if (doc_.MouseIsDown || PaintArea->buttonHeld())
        return false;
    const int tool = toolForKey(event.key());
    if (tool < 0 || !selectTool_)
        return false;
    selectTool_(tool);
    return true;
}

// The wheel over the canvas, the viewport or a scroll bar scrolls the view; with Shift, or
// over the horizontal bar, the wheel turns sideways.
void frmPaint::scrollByWheel(const QWheelEvent& event, bool overHorizontalBar)
{
    QPoint angle = event.angleDelta();
    if (overHorizontalBar || event.modifiers().testFlag(Qt::ShiftModifier))
        angle = QPoint(angle.x() + angle.y(), 0);
    HScroll1->setValue(HScroll1->value() + wheelScroll(angle.x(), HScroll1->pageStep()));
    VScroll1->setValue(VScroll1->value() + wheelScroll(angle.y(), VScroll1->pageStep()));
}

void frmPaint::forwardCanvasEvent(QEvent* event)
{
    const auto at = [event] { return PaintCanvas::toCanvasPixels(static_cast<QMouseEvent*>(event)->position()); };
    const auto button = [event] { return static_cast<QMouseEvent*>(event)->button(); };
    const auto leftHeld = [event] { return static_cast<QMouseEvent*>(event)->buttons().testFlag(Qt::LeftButton); };
    switch (event->type()) {
    case QEvent::MouseButtonPress:
    case QEvent::MouseButtonDblClick:
        if (button() == Qt::LeftButton)
            mouse_.EndDrag(); // the release of the press before never reached the canvas
        mouse_.MouseDown(button(), at());
        break;
    case QEvent::MouseMove:
        if (!leftHeld())
            mouse_.EndDrag(); // the left button came up where the canvas could not see it
        mouse_.MouseMove(at());
        showToolCursor();
        break;
    case QEvent::MouseButtonRelease:
        // A button the canvas lost comes up for nothing: its drag has ended already.
        if (PaintArea->holds(button()))
            mouse_.MouseUp(button(), at());
        break;
    case QEvent::FocusIn:
        mouse_.GotFocus();
        break;
    default:
        break;
    }
}

// The canvas shows the current tool's pointer, the default one for the cursor tool.
void frmPaint::showToolCursor()
{
    if (cursorTool_ == state_.CurrentTool)
        return;
    cursorTool_ = state_.CurrentTool;
    if (cursorTool_ == ToolCursor)
        PaintArea->unsetCursor();
    else
        PaintArea->setCursor(mouse_.feedback().toolCursor(cursorTool_));
}

void frmPaint::resizeEvent(QResizeEvent* event)
{
    QWidget::resizeEvent(event);
    doc_.setViewGeometry(size(), HScroll1->sizeHint().height(), VScroll1->sizeHint().width());
}

// A drag in progress ends first, so the prompt sees what its release leaves.
void frmPaint::closeEvent(QCloseEvent* event)
{
    PaintArea->loseMouse();
    if (closePrompt_ && !closePrompt_(*this)) {
        event->ignore();
        return;
    }
    event->accept();
}

void frmPaint::scrollBarMoved()
{
    if (!applyingLayout_)
        doc_.scrollTo(HScroll1->value(), VScroll1->value());
}

void frmPaint::showCanvas()
{
    const CanvasLayout& layout = doc_.layout();
    applyingLayout_ = true;
    HScroll1->setGeometry(layout.hBar);
    VScroll1->setGeometry(layout.vBar);
    Back->setGeometry(layout.back);
    PaintArea->setGeometry(QRect(layout.canvasPos, layout.canvasOuter));
    applyRange(*HScroll1, layout.h, doc_.hScrollValue());
    applyRange(*VScroll1, layout.v, doc_.vScrollValue());
    applyingLayout_ = false;
    PaintArea->update();
    overlaysShown_ = overlayArea(doc_).translated(PaintCanvas::BorderWidth, PaintCanvas::BorderWidth);
    placeTextInput();
}

void frmPaint::showOverlays()
{
    const QRegion shown = overlayArea(doc_).translated(PaintCanvas::BorderWidth, PaintCanvas::BorderWidth);
    PaintArea->update(overlaysShown_ + shown);
    overlaysShown_ = shown;
}

void frmPaint::placeTextInput()
{
    const TextBox& box = doc_.TextInput;
    if (TextInput->toPlainText() != box.Text)
        TextInput->setPlainText(box.Text);
    TextInput->setFont(screenFont(textInputFont(doc_.Buffer.Font, doc_.GetZoomFactor()), TextInput->logicalDpiY()));
    QPalette palette = TextInput->palette();
    palette.setColor(QPalette::Text, toQColor(box.ForeColor));
    palette.setColor(QPalette::Base, toQColor(box.BackColor));
    TextInput->setPalette(palette);
    const TextLineGrid lines = textInputLineGrid(doc_);
    TextInput->setLineGrid(lines.pitch, lines.baseline);
    // The lines stand as they are printed, which may take a little more than the measured
    // height: the box stays tall enough to show every line.
    QRect rect = textInputRect(doc_).translated(PaintCanvas::BorderWidth, PaintCanvas::BorderWidth);
    rect.setHeight(std::max(rect.height(), TextInput->contentHeight()));
    TextInput->setGeometry(rect);
    TextInput->setVisible(box.Visible);
    // The box is as big as its text, so its text never needs scrolling.
    TextInput->verticalScrollBar()->setValue(0);
    TextInput->horizontalScrollBar()->setValue(0);
}

// The keyboard follows the box: into it when it shows, back to the canvas when it hides.
// Hiding the box that holds the keyboard would leave the keyboard with no visible widget.
void frmPaint::textInputChanged()
{
    if (!doc_.TextInput.Visible && TextInput->hasFocus())
        PaintArea->setFocus();
    placeTextInput();
    if (doc_.TextInput.Visible)
        TextInput->setFocus();
}

// The box grows and shrinks with what is typed or pasted into it.
void frmPaint::textTyped()
{
    if (!doc_.TextInput.Visible)
        return;
    doc_.TextInput.Text = TextInput->toPlainText();
    placeTextInput();
}

void frmPaint::captionChanged()
{
    setWindowTitle(literalWindowTitle(doc_.Caption()));
}
