#include "document/AppState.h"
#include "document/Document.h"
#include "document/ToolEngine.h"
#include "document/ToolFeedback.h"
#include "document/tools/ToolCases.h"

namespace {
constexpr int TextSize = 7; // the option setting of the text size
}

// Every press, move and release places the text box at the pixel under the pointer, in the
// font the option bar shows at the chosen size, and gives it the keyboard. A box that holds
// text keeps it. Nothing is drawn: the text reaches the image when it is applied.
void TextTool(const ToolCall& call)
{
    Document& doc = call.doc;
    if (doc.SelectArea.Visible) {
        doc.dropSelection();
        doc.RefreshCanvas();
    }
    const SurfaceFont chosen = call.feedback.textFont();
    doc.Buffer.Font.name = chosen.name;
    doc.Buffer.Font.bold = chosen.bold;
    doc.Buffer.Font.italic = chosen.italic;
    doc.Buffer.Font.size = call.state.SelectorSettings[TextSize].Value;

    TextBox& box = doc.TextInput;
    box.ForeColor = call.state.SelColor[0];
    box.BackColor = call.state.SelColor[1];
    box.X = call.X;
    box.Y = call.Y;
    box.Visible = true;
    doc.textInputChanged();
}
