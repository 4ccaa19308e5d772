#include "document/AppState.h"
#include "document/Document.h"
#include "document/ToolEngine.h"
#include "document/ToolFeedback.h"
#include "document/tools/ToolCases.h"

// Takes the image pixel under the pointer, as shown (a floating selection included), into
// the colour box the mixer edits; the main window then shows the new colours. A point
// outside the image does nothing.
void EyedropperTool(const ToolCall& call)
{
    const Surface& image = call.doc.Buffer;
    if (!image.contains(call.X, call.Y))
        return;
    const int box = call.state.ActiveColorIndex;
    if (box == 0 || box == 1)
        call.state.SelColor[static_cast<size_t>(box)] = image.GetPixel(call.X, call.Y);
    call.feedback.colorsChanged();
}
