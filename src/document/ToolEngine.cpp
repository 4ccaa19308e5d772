/*
 * Sends a mouse event to the current tool through a table of case functions indexed by tool
 * number. It also answers questions about tools: which surface a tool writes, whether it may give
 * up halfway, and where a painting tool draws. ApplyTool sets the foreground colour on the image
 * and on the selection before it runs a case.
 */
#include "document/ToolEngine.h"

#include "document/AppState.h"
#include "document/Document.h"
#include "document/ToolFeedback.h"
#include "document/tools/ToolCases.h"

#include <array>

namespace {

using ToolCase = void (*)(const ToolCall&);

// Indexed by tool number; null where a tool has no case. The magnifier never has one: the
// canvas's release handler zooms.
constexpr std::array<ToolCase, ToolCount> toolCases = {
    CursorTool, // ToolCursor
    PenTool, // ToolPen
    nullptr, // ToolMagnifying
    FloodfillTool, // ToolFloodfill
    GradientTool, // ToolGradient
    SelectAreaTool, // ToolSelectArea
    AirbrushTool, // ToolAirbrush
    CropTool, // ToolCrop
    EyedropperTool, // ToolEyedropper
    RectangleTool, // ToolRectangle
    CircleTool, // ToolCircle
    BrightenTool, // ToolBrighten
    TextTool, // ToolText
    BlurTool, // ToolBlur
};

} // namespace

void ApplyTool(Document& doc, AppState& state, int x, int y, double zoom, bool buttonHeld,
               ToolFeedback* feedback)
{
    doc.Buffer.ForeColor = state.SelColor[0];
    doc.BufferSelected.ForeColor = state.SelColor[0];

    const int tool = state.CurrentTool;
    // A tool number outside the table, or one whose case is null, such as the magnifier's, does
    // nothing; the colours above are still set.
    if (tool < 0 || tool >= ToolCount || !toolCases[static_cast<size_t>(tool)])
        return;
    // A null feedback is replaced by this local NoToolFeedback, which lives until the case
    // returns.
    NoToolFeedback nowhere;
    toolCases[static_cast<size_t>(tool)](
        ToolCall{doc, state, x, y, zoom, buttonHeld, feedback ? *feedback : nowhere});
}

Surface* ToolWrites(Document& doc, int tool)
{
    switch (tool) {
    case ToolCursor:
        // The cursor tool writes only while a floating selection is shown, into what lies under
        // it.
        return doc.selectionShown() ? &doc.SelectedBack : nullptr;
    case ToolPen:
    case ToolFloodfill:
    case ToolGradient:
    case ToolAirbrush:
    case ToolRectangle:
    case ToolCircle:
    case ToolBrighten:
    case ToolBlur:
        return &doc.EditTarget();
    default:
        return nullptr;
    }
}

bool ToolMayBeRefusedHalfway(int tool)
{
    return tool == ToolFloodfill;
}

DrawingTarget drawingTarget(const ToolCall& call)
{
    Document& doc = call.doc;
    // The selection's offset is subtracted in double before narrowing to float; e.g. X 50 over
    // Left 20 draws at 30.
    if (doc.selectionShown())
        return {doc.BufferSelected, static_cast<float>(double(call.X) - doc.BufferSelected.Left),
                static_cast<float>(double(call.Y) - doc.BufferSelected.Top)};
    return {doc.Buffer, static_cast<float>(call.X), static_cast<float>(call.Y)};
}
