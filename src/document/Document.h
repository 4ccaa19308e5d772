#pragma once

#include "document/CanvasLayout.h"
#include "document/TextBox.h"
#include "raster/Surface.h"
#include "raster/SurfaceSnapshot.h"

#include <QRect>
#include <QString>

// A surface with a place in the image: the floating selection's pixels and what lies
// under them. Left and Top are in image pixels; the size is the surface's own.
class PlacedSurface : public Surface {
public:
    using Surface::Surface;
    int Left = 0;
    int Top = 0;
    QRect rect() const { return QRect(Left, Top, width(), height()); }
};

// A rectangle or oval drawn over the canvas, in canvas pixels. Its outline covers the
// pixels Left .. Left + Width - 1 and Top .. Top + Height - 1.
struct OverlayRect {
    bool Visible = false;
    int Left = 0;
    int Top = 0;
    int Width = 0;
    int Height = 0;
    QRect rect() const { return QRect(Left, Top, Width, Height); }
    // The rectangle in image pixels at a zoom in percent: each of its values times
    // 100 / zoom, rounded half to even.
    QRect inImage(double zoom) const;
};

// A line drawn over the canvas, in canvas pixels, both end points included.
struct OverlayLine {
    bool Visible = false;
    int X1 = 0;
    int Y1 = 0;
    int X2 = 0;
    int Y2 = 0;
};

// A line kept to fractions of a canvas pixel: the gradient tool's guides, from which its
// release lays the bands.
struct GuideLine {
    bool Visible = false;
    float X1 = 0.0f;
    float Y1 = 0.0f;
    float X2 = 0.0f;
    float Y2 = 0.0f;
};

// What a document asks of the window that shows it.
class DocumentView {
public:
    virtual ~DocumentView() = default;
    // Place the bars, viewport and canvas as layout() says and repaint the visible canvas.
    virtual void showCanvas() = 0;
    // Only the overlays changed (marquees, outlines, guide lines): repaint where they were
    // and where they are.
    virtual void showOverlays() { showCanvas(); }
    virtual void captionChanged() = 0;
    // The text tool's box was shown, moved, emptied or hidden: show it so, with the keyboard.
    virtual void textInputChanged() {}
    // A selection came into being or went (selectionShown() changed).
    virtual void selectionChanged() {}
};

// One image document: its surfaces, overlays, zoom, changed flag, mouse and view state,
// name and path. Plain data and rules, no widgets; the document window shows it.
class Document {
public:
    Document();
    Document(const Document&) = delete;
    Document& operator=(const Document&) = delete;

    // The image at 1:1.
    Surface Buffer;
    // The floating selection's pixels and rectangle (image pixels), and what lies under it.
    PlacedSurface BufferSelected;
    PlacedSurface SelectedBack;

    // Overlays on the canvas. SelectArea shown means a floating selection exists, except
    // while the select tool is dragging a new marquee (see selectionShown).
    OverlayRect SelectArea;
    OverlayRect CropArea;
    OverlayRect DrawBox;
    OverlayRect DrawCircle;
    OverlayLine FollowLine;
    GuideLine Temp;  // drawn red
    GuideLine Temp2; // drawn green

    // The text tool's box.
    TextBox TextInput;
    void textInputChanged()
    {
        if (view_)
            view_->textInputChanged();
    }

    // The selection marquee's left and top in canvas pixels, kept between moves.
    int SelectionLeft = 0;
    int SelectionTop = 0;

    // Changed since it was created, opened or saved.
    bool Dirty = false;
    // The left button went down on the canvas and has not been released.
    bool MouseIsDown = false;
    // The change of the drag in progress was refused (for want of memory), at the press or by
    // its tool halfway: the drag's moves and release call the tool no more.
    bool DragRefused = false;
    // The press in progress leaves its undo snapshot to its tool, which may be refused halfway
    // (the flood fill): the tool takes it once its change is sure to be made, so a press
    // refused then leaves the snapshot before as it was. A press whose tool took none takes it
    // when the tool is done.
    bool UndoSnapshotDue = false;
    // The press point in image pixels, rounded.
    int StartX = 0;
    int StartY = 0;
    // The image pixel under the pointer at the press.
    QPoint PressPixel;

    // Where the image was opened from or last saved to; empty for a new image.
    QString Path;

    // The name shown in the caption.
    const QString& Name() const { return name_; }
    void setName(const QString& name);
    // Name, " - ", the zoom as a whole number and "%".
    QString Caption() const;

    // Zoom in percent, 100 to 1000 in steps of 100.
    double GetZoomFactor() const { return zoom_; }
    void setZoomFactor(double zoom);
    // Canvas pixels per image pixel.
    int zoomScale() const;

    void SetDirtyFalse() { Dirty = false; }

    // The zoomed image, and the canvas with its 1-pixel border.
    QSize canvasInnerSize() const;
    QSize canvasOuterSize() const;

    // A floating selection exists: its marquee shows and has been lifted. While the select
    // tool still drags a new marquee there is none: the one floating before stays in the
    // image as it was last shown, and nothing is lifted until the release.
    bool selectionShown() const { return SelectArea.Visible && !markingSelection_; }
    // The select tool stretches a new marquee; no selection exists until it is lifted.
    void markSelection();
    // The selection marquee goes, and with it the floating selection or the marking.
    void dropSelection();
    // The surface that image commands work on: the floating selection while it is shown,
    // else the image.
    Surface& EditTarget();
    // A new floating selection: `pixels` float at `place` in the image with the marquee on
    // them, and `under` is what the image gets back where they move away from. The image
    // itself is not touched and nothing is repainted; a marking ends.
    void floatSelection(QPoint place, const Surface& pixels, const Surface& under);
    // The selection marquee goes where the selection's pixels are, at the present zoom.
    void fitMarqueeToSelection();

    // Before a change of pixels that writes `target` (the edit target, what lies under the
    // floating selection, or the image itself) and the image, into which a floating selection
    // is stamped: both get pixels of their own, so that writing them needs no memory
    // (Surface::ownPixels). False when the memory for that cannot be had: nothing changed, and
    // the change must not go ahead.
    bool readyToChange(Surface& target);

    // Undo keeps one snapshot of the picture as the document shows it: the image, and a
    // floating selection with its pixels, what lies under it and its place. Taking it
    // copies nothing; each surface hands over what it is about to overwrite.
    void TakeUndoSnapshot();
    bool hasUndoSnapshot() const { return hasSnapshot_; }
    // The snapshot gave up for want of memory to keep what a change overwrote: Undo cannot go
    // back until the next snapshot.
    bool undoLost() const;
    // True once for each snapshot that gave up, for the change that ran into it to say so.
    bool takeUndoLoss();
    // The image as the snapshot has it.
    QImage Undo() const { return undoImage_.picture(); }
    // Exchanges the snapshot with the picture shown, size, floating selection and all, so a
    // second Undo redoes; marks the document changed and refreshes the canvas. Does nothing
    // and returns false before the first snapshot, when the snapshot was lost, and when the
    // memory to exchange it cannot be had.
    bool ApplyUndo();

    // Stamps a shown floating selection into Buffer and repaints the canvas.
    void RenderView();
    // Repaints the canvas as it is after an overlay moved, appeared or went; stamps nothing.
    void RefreshCanvas();
    // Lays the canvas out again, scrolls each bar to the given share of its range (0..1;
    // a negative or NaN share keeps that bar, a share over 1 counts as 1), re-places a
    // shown selection marquee unless the button is held on the canvas, and repaints the
    // canvas. Does not stamp.
    void RealignZoom(double horizontalFraction, double verticalFraction);

    // View state: the window's geometry, the scroll values and the layout made from them.
    void setView(DocumentView* view) { view_ = view; }
    void setViewGeometry(QSize client, int hBarHeight, int vBarWidth);
    const CanvasLayout& layout() const { return layout_; }
    int hScrollValue() const { return hValue_; }
    int vScrollValue() const { return vValue_; }
    // A scroll bar moved: the view follows.
    void scrollTo(int hValue, int vValue);

private:
    void runLayout();
    void placeMarquees();
    // Tells the view when selectionShown() is no longer what it was last told.
    void reportSelection();
    // The routine RenderView and RealignZoom share: make sure the layout fits the
    // canvas size, then ask the window to show it.
    void showCanvas();

    QString name_;
    double zoom_ = 100.0;

    // Whether a selection floats, and where its pixels and what lies under them are.
    struct SelectionPlace {
        bool shown = false;
        QPoint selected;
        QPoint under;
    };
    SelectionPlace selectionPlace() const;
    void setSelectionPlace(const SelectionPlace& place);

    SurfaceSnapshot undoImage_{Buffer};
    SurfaceSnapshot undoSelected_{BufferSelected};
    SurfaceSnapshot undoUnder_{SelectedBack};
    // Exchanges all three snapshots with their surfaces, or none.
    bool exchangeSnapshots();

    SelectionPlace undoPlace_;
    bool hasSnapshot_ = false;
    bool undoLossTold_ = false;
    bool markingSelection_ = false;
    bool reportedSelection_ = false; // what the view was last told

    DocumentView* view_ = nullptr;
    QSize client_;
    int hBarHeight_ = 0;
    int vBarWidth_ = 0;
    int hValue_ = 0;
    int vValue_ = 0;
    CanvasLayout layout_;
};
