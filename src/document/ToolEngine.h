#pragma once

struct AppState;
class Document;
class Surface;
class ToolFeedback;

// One call of the tool engine: the document under the pointer, the program's state, the
// pointer in image pixels (outside the image during a drag that leaves it), the document's
// zoom in percent, whether the left button is held (true at the press and every move,
// false at the release), and where the tool reports to the main window.
struct ToolCall {
    Document& doc;
    AppState& state;
    int X;
    int Y;
    double Zoom;
    bool ButtonHeld;
    ToolFeedback& feedback;
};

// Carries out the current tool for one mouse event on `doc`. The foreground colour becomes
// the drawing colour of the image and of the floating selection, then the case of
// state.CurrentTool runs, if that tool has one. The press point is the image's current
// position (the selection's, relative to it), and the pixel under the pointer at the press
// the document's PressPixel, both set before the press call. Reports go to
// `feedback`; null for nowhere.
void ApplyTool(Document& doc, AppState& state, int x, int y, double zoom, bool buttonHeld,
               ToolFeedback* feedback = nullptr);

// The surface the tool's press, drag and release write besides the image, into which a floating
// selection is stamped: the edit target for the painting tools, what lies under the floating
// selection for the cursor tool dragging it. Null for the tools that write no pixels: the
// select and crop tools put new pictures in, the others only look, mark or zoom.
Surface* ToolWrites(Document& doc, int tool);

// Whether the tool can refuse its change halfway, having written pixels it then puts back (the
// flood fill, whose working list may find no memory): its press leaves the undo snapshot to
// the tool (Document::UndoSnapshotDue).
bool ToolMayBeRefusedHalfway(int tool);

// Where a painting tool draws: into the floating selection while one is shown, at the call's
// point relative to it, else into the image at the call's point.
struct DrawingTarget {
    Surface& surface;
    float x;
    float y;
};
DrawingTarget drawingTarget(const ToolCall& call);
