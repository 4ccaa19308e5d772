#include "document/AppState.h"
#include "document/Document.h"
#include "document/PictureChange.h"
#include "document/ToolEngine.h"
#include "document/ToolFeedback.h"
#include "document/tools/RubberBand.h"
#include "document/tools/ToolCases.h"
#include "platform/Prompts.h"

#include <QRect>

namespace {

void dropCropArea(Document& doc)
{
    doc.CropArea.Visible = false;
    doc.RefreshCanvas();
}

bool confirmed(const ToolCall& call)
{
    Prompts* prompts = call.feedback.prompts();
    return prompts
        && prompts->askYesNoWarning(QStringLiteral("Crop?"), QStringLiteral("Are you sure you wish to crop?"))
               == PromptAnswer::Yes;
}

// The image becomes the block under `crop`, passing through the selection surface, which
// keeps it with its place in the image before the crop. Undo brings the whole image back.
// False when the memory for the block cannot be had; nothing changes then.
bool cropTo(Document& doc, const QRect& crop)
{
    Surface block(crop.width(), crop.height());
    if (block.size() != crop.size())
        return false;
    Surface::BitBlt(block, 0, 0, crop.width(), crop.height(), doc.Buffer, crop.left(), crop.top());
    doc.TakeUndoSnapshot();
    PlacedSurface& scratch = doc.BufferSelected;
    scratch.takePixels(block);
    scratch.Left = crop.left();
    scratch.Top = crop.top();
    doc.Buffer.takePixels(block);
    doc.Dirty = true;
    return true;
}

} // namespace

// While held, the crop rectangle follows the drag as the selection's rubber band does. At
// the release after a drag that marked whole pixels, and once the user confirms, the image
// is cut down to the rectangle and the view starts again at its top-left corner. Every call
// drops a floating selection where the canvas last showed it.
void CropTool(const ToolCall& call)
{
    Document& doc = call.doc;
    doc.dropSelection();
    const MarqueeStep step = followMarquee(doc.CropArea, call);
    if (step == MarqueeStep::Stretched)
        return;
    // Rounded once and kept inside the image, so the block copied out of it fills the new
    // image exactly.
    const QRect crop = step == MarqueeStep::Dragged ? markedPixels(doc.CropArea, doc, call.Zoom) : QRect();
    if (crop.isEmpty() || !confirmed(call)) {
        dropCropArea(doc);
        return;
    }
    if (!cropTo(doc, crop)) {
        if (Prompts* prompts = call.feedback.prompts())
            prompts->showError(QStringLiteral("Crop"), notEnoughMemoryTo(QStringLiteral("crop the picture")));
        dropCropArea(doc);
        return;
    }
    doc.RenderView();
    doc.CropArea.Visible = false;
    doc.RealignZoom(0.0, 0.0);
}
