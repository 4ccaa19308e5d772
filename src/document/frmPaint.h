#pragma once

#include "document/AppState.h"
#include "document/CanvasMouse.h"
#include "document/Document.h"

#include <QRegion>
#include <QWidget>

#include <functional>

class PaintCanvas;
class QScrollBar;
class TextInputEdit;

// The window of one image document, shown in the main window's document area. It owns
// the document, lays its canvas out in the viewport with the two scroll bars, turns
// letter keys into tool changes and asks its close prompt before it closes.
//
// The canvas's mouse and focus events go to its CanvasMouse, which drives the tool engine.
class frmPaint : public QWidget, private DocumentView {
    Q_OBJECT

    AppState& state_;
    Document doc_;
    CanvasMouse mouse_{doc_, state_};

public:
    explicit frmPaint(AppState& state, QWidget* parent = nullptr);
    ~frmPaint() override;

    Document& document() { return doc_; }
    const Document& document() const { return doc_; }

    void SetDirtyFalse() { doc_.SetDirtyFalse(); }
    double GetZoomFactor() const { return doc_.GetZoomFactor(); }
    void RealignZoom(double horizontalFraction, double verticalFraction)
    {
        doc_.RealignZoom(horizontalFraction, verticalFraction);
    }

    // Called with the tool a letter key chose.
    void setSelectTool(std::function<void(int tool)> selectTool);
    // Where the canvas shows its read-outs and finds its tool pointers; null for nowhere.
    void setToolFeedback(ToolFeedback* feedback);
    ToolFeedback& toolFeedback() const { return mouse_.feedback(); }
    // Asked whenever the window is about to close (close box, File > Close, shutdown);
    // false keeps it open.
    void setClosePrompt(std::function<bool(frmPaint&)> closePrompt);

    QSize sizeHint() const override;

    // Shows the text tool's box as the document has it: place, size, font, colours, text.
    void placeTextInput();

    QWidget* const Back;           // the viewport
    PaintCanvas* const PaintArea;  // the zoomed canvas inside it
    QScrollBar* const HScroll1;
    QScrollBar* const VScroll1;
    TextInputEdit* const TextInput; // the text tool's box on the canvas, hidden

signals:
    // The document's selection came into being or went (Document::selectionShown).
    void selectionShownChanged();

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;
    void closeEvent(QCloseEvent* event) override;

private:
    void showCanvas() override;
    void showOverlays() override;
    void captionChanged() override;
    void textInputChanged() override;
    void selectionChanged() override { emit selectionShownChanged(); }
    void textTyped();
    bool selectToolForKey(const QKeyEvent& event);
    void scrollBarMoved();
    void scrollByWheel(const QWheelEvent& event, bool overHorizontalBar);
    void forwardCanvasEvent(QEvent* event);
    void showToolCursor();

    std::function<void(int)> selectTool_;
    std::function<bool(frmPaint&)> closePrompt_;
    bool applyingLayout_ = false;
    QRegion overlaysShown_; // where the canvas shows overlays, in its own coordinates
    int cursorTool_ = ToolCursor; // the tool whose pointer the canvas shows
};

// A window title that shows `text` literally: Qt reads "[*]" as the changed mark.
QString literalWindowTitle(const QString& text);
