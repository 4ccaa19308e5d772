#include "document/AppState.h"
#include "document/Document.h"
#include "document/PictureChange.h"
#include "document/ToolEngine.h"
#include "document/ToolFeedback.h"
#include "document/tools/ToolCases.h"
#include "platform/Prompts.h"
#include "raster/Rounding.h"

#include <functional>

// Fills the area of one colour under the pointer with the foreground colour: inside the
// floating selection while one is shown (a point outside it fills nothing), else in the
// image. Always solid, whatever fill style the shape tools left on the surfaces. A fill that
// cannot get the memory for its work changes nothing, says so, and ends the drag; at the
// press it takes the undo snapshot only once it is sure to be done.
void FloodfillTool(const ToolCall& call)
{
    Document& doc = call.doc;
    const ColorValue colour = call.state.SelColor[0];
    doc.Buffer.FillColor = colour;
    doc.BufferSelected.FillColor = colour;

    const DrawingTarget target = drawingTarget(call);
    std::function<void()> takeUndoSnapshot;
    if (doc.UndoSnapshotDue)
        takeUndoSnapshot = [&doc] { doc.TakeUndoSnapshot(); };
    if (!target.surface.FloodFill(toInt32(target.x), toInt32(target.y), colour, takeUndoSnapshot)) {
        doc.DragRefused = true;
        if (Prompts* prompts = call.feedback.prompts())
            prompts->showError(ToolMessageTitle, notEnoughMemoryTo(QStringLiteral("fill this area")));
        return;
    }
    doc.RenderView();
}
