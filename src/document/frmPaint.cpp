#include "document/frmPaint.h"

#include "document/AppState.h"
#include "document/CanvasPainter.h"
#include "document/PaintCanvas.h"
#include "document/ToolShortcuts.h"
#include "raster/ColorValue.h"

#include <QApplication>
#include <QCloseEvent>
#include <QFontMetricsF>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QPlainTextEdit>
#include <QScrollBar>
#include <QWheelEvent>

#include <algorithm>
#include <cmath>
#include <cstdlib>

namespace {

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
      TextInput(new QPlainTextEdit(PaintArea))
{
    QPalette backPalette = Back->palette();
    backPalette.setColor(QPalette::Window, toQColor(SystemColor::ButtonFace));
    Back->setPalette(backPalette);
    Back->setAutoFillBackground(true);

    for (QScrollBar* bar : {HScroll1, VScroll1}) {
        bar->setFocusPolicy(Qt::NoFocus); // the canvas keeps the keyboard
        bar->setRange(0, 0);
        connect(bar, &QScrollBar::valueChanged, this, &frmPaint::scrollBarMoved);
    }

    TextInput->setFrameShape(QFrame::NoFrame);
    TextInput->document()->setDocumentMargin(0);
    TextInput->setLineWrapMode(QPlainTextEdit::NoWrap);
    TextInput->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    TextInput->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    connect(TextInput, &QPlainTextEdit::textChanged, this, &frmPaint::textTyped);
    QPalette textPalette = TextInput->palette();
    textPalette.setColor(QPalette::Base, Qt::white);
    TextInput->setPalette(textPalette);
    TextInput->hide();

    PaintArea->setMouseTracking(true); // the read-outs follow the pointer, buttons held or not
    setFocusProxy(PaintArea);
    for (QWidget* w : {static_cast<QWidget*>(PaintArea), Back, static_cast<QWidget*>(TextInput)})
        w->installEventFilter(this);

    doc_.setView(this);
    captionChanged();
}

frmPaint::~frmPaint()
{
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
        forwardWheel(static_cast<QWheelEvent*>(event));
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
// held, and while a mouse button is held on the canvas.
bool frmPaint::selectToolForKey(const QKeyEvent& event)
{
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

void frmPaint::forwardWheel(QWheelEvent* event)
{
    const QPoint delta = event->angleDelta();
    QScrollBar* bar = std::abs(delta.x()) > std::abs(delta.y()) ? HScroll1 : VScroll1;
    QApplication::sendEvent(bar, event);
}

void frmPaint::forwardCanvasEvent(QEvent* event)
{
    const auto at = [event] { return PaintCanvas::toCanvasPixels(static_cast<QMouseEvent*>(event)->position()); };
    const auto button = [event] { return static_cast<QMouseEvent*>(event)->button(); };
    switch (event->type()) {
    case QEvent::MouseButtonPress:
    case QEvent::MouseButtonDblClick:
        mouse_.MouseDown(button(), at());
        break;
    case QEvent::MouseMove:
        mouse_.MouseMove(at());
        showToolCursor();
        break;
    case QEvent::MouseButtonRelease:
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

void frmPaint::closeEvent(QCloseEvent* event)
{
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
    // The box lays its lines out a little apart in a font with leading; it stays tall enough
    // to show every line.
    QRect rect = textInputRect(doc_).translated(PaintCanvas::BorderWidth, PaintCanvas::BorderWidth);
    const QFontMetricsF metrics(TextInput->font(), TextInput);
    const auto lineHeight = static_cast<int>(std::ceil(metrics.height() + std::max(0.0, metrics.leading())));
    rect.setHeight(std::max(rect.height(), lineHeight * static_cast<int>(box.Text.count(QLatin1Char('\n')) + 1)));
    TextInput->setGeometry(rect);
    TextInput->setVisible(box.Visible);
    // The box is as big as its text, so its text never needs scrolling.
    TextInput->verticalScrollBar()->setValue(0);
    TextInput->horizontalScrollBar()->setValue(0);
}

void frmPaint::textInputChanged()
{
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
