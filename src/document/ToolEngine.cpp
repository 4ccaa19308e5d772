#include "document/ToolEngine.h"

#include "document/AppState.h"
#include "document/Document.h"
#include "document/tools/ToolCases.h"

#include <array>

namespace {

using ToolCase = void (*)(const ToolCall&);

// Indexed by tool number; null where a tool has no case. The magnifier never has one: the
// canvas's release handler zooms.
constexpr std::array<ToolCase, ToolCount> toolCases = {
    nullptr, // ToolCursor
    PenTool, // ToolPen
    nullptr, // ToolMagnifying
    nullptr, // ToolFloodfill
    nullptr, // ToolGradient
    nullptr, // ToolSelectArea
    AirbrushTool, // ToolAirbrush
    nullptr, // ToolCrop
    nullptr, // ToolEyedropper
    nullptr, // ToolRectangle
    nullptr, // ToolCircle
    BrightenTool, // ToolBrighten
    nullptr, // ToolText
    BlurTool, // ToolBlur
};

} // namespace

void ApplyTool(Document& doc, AppState& state, int x, int y, double zoom, bool buttonHeld)
{
    doc.Buffer.ForeColor = state.SelColor[0];
    doc.BufferSelected.ForeColor = state.SelColor[0];

    const int tool = state.CurrentTool;
    if (tool < 0 || tool >= ToolCount || !toolCases[static_cast<size_t>(tool)])
        return;
    toolCases[static_cast<size_t>(tool)](ToolCall{doc, state, x, y, zoom, buttonHeld});
}

DrawingTarget drawingTarget(const ToolCall& call)
{
    Document& doc = call.doc;
    if (doc.selectionShown())
        return {doc.BufferSelected, static_cast<float>(double(call.X) - doc.BufferSelected.Left),
                static_cast<float>(double(call.Y) - doc.BufferSelected.Top)};
    return {doc.Buffer, static_cast<float>(call.X), static_cast<float>(call.Y)};
}
