#pragma once

#include "document/ToolFeedback.h"

#include <QPointF>
#include <QSize>
#include <Qt>

#include <functional>

struct AppState;
class Document;

// The mouse on a document's canvas: presses, moves and releases become tool engine calls in
// image pixels with the held flag; a left press takes the undo snapshot (a tool that may be
// refused halfway takes it itself, once its change is sure to be made) and keeps the press
// point; a press of a tool that writes pixels first readies the document for the change
// (beginPictureChange), is refused when the memory cannot be had, and its release says when
// the change cannot be undone; after a refused press, or a tool that refused its change
// (Document::DragRefused), the tool is not called until the next press; every release but
// that of a refused press marks the document changed; the status read-outs, the magnifier's
// zoom label and the eyedropper's colour read-out follow the pointer; the magnifier zooms
// at the release. Positions are canvas pixels, (0, 0) being the first pixel inside the
// canvas's border; fractions of a pixel count as the pixel they lie in.
class CanvasMouse {
public:
    // The tool engine's signature (ApplyTool); tests hand in a recorder.
    using Engine = std::function<void(Document& doc, AppState& state, int x, int y, double zoom, bool buttonHeld)>;

    CanvasMouse(Document& doc, AppState& state, Engine engine);
    CanvasMouse(Document& doc, AppState& state); // with ApplyTool, reporting to the feedback
    CanvasMouse(const CanvasMouse&) = delete;
    CanvasMouse& operator=(const CanvasMouse&) = delete;

    // Where the read-outs go; null for nowhere.
    void setFeedback(ToolFeedback* feedback);
    ToolFeedback& feedback() const { return *feedback_; }

    void MouseDown(Qt::MouseButton button, QPointF position);
    void MouseMove(QPointF position);
    void MouseUp(Qt::MouseButton button, QPointF position);
    void GotFocus();
    // The canvas lost the mouse in the middle of a drag (a window came up, the release went
    // elsewhere): the drag ends as a left release at the last point it reached, without the
    // magnifier's zoom; the crop tool, whose release would ask first, drops its rectangle.
    // Nothing happens when no drag is in progress.
    void EndDrag();

private:
    struct Mapped;
    Mapped map(QPointF position) const;
    void ShowPixelColor(int x, int y);
    void magnify(Qt::MouseButton button, const Mapped& at, QSize canvasBefore);
    void showZoom();

    Document& doc_;
    AppState& state_;
    Engine engine_;
    NoToolFeedback noFeedback_;
    ToolFeedback* feedback_ = &noFeedback_;
    // The drag in progress ended: a change it made that cannot be undone says so.
    void finishChange();

    QPointF dragPoint_; // the last position the drag in progress reached
    bool changing_ = false; // the drag in progress writes pixels
};
