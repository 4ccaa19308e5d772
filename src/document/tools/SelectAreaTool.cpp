#include "document/AppState.h"
#include "document/Document.h"
#include "document/PictureChange.h"
#include "document/ToolEngine.h"
#include "document/ToolFeedback.h"
#include "document/tools/RubberBand.h"
#include "document/tools/ToolCases.h"
#include "platform/Prompts.h"

namespace {

void deselect(Document& doc)
{
    doc.dropSelection();
    doc.RefreshCanvas();
}

// The marquee's rectangle becomes the floating selection: its pixels are copied out of the
// image, what lies under it becomes the background colour, and the marquee settles on the
// lifted pixels. The image is not touched: the hole shows once the selection moves away.
// Without the memory for the lifted pixels the marquee goes, and the user is told.
void lift(const ToolCall& call)
{
    Document& doc = call.doc;
    const QRect place = markedPixels(doc.SelectArea, doc, call.Zoom);
    Surface pixels(place.width(), place.height());
    Surface under(place.width(), place.height(), call.state.SelColor[1]);
    if (place.isEmpty() || pixels.size() != place.size() || under.size() != place.size()) {
        deselect(doc);
        if (!place.isEmpty() && call.feedback.prompts())
            call.feedback.prompts()->showError(ToolMessageTitle,
                                               notEnoughMemoryTo(QStringLiteral("select this part of the picture")));
        return;
    }
    Surface::BitBlt(pixels, 0, 0, place.width(), place.height(), doc.Buffer, place.left(), place.top());
    doc.floatSelection(place.topLeft(), pixels, under);
    doc.RefreshCanvas(); // the marquee settles on the lifted pixels
}

} // namespace

// While held, a marquee from the press point to the pointer, which marks no selection yet;
// at the release after a drag the marked rectangle is lifted into a floating selection, after
// a click the marquee goes. A selection already floating stays in the image as it was last
// shown.
void SelectAreaTool(const ToolCall& call)
{
    Document& doc = call.doc;
    doc.CropArea.Visible = false;
    switch (followMarquee(doc.SelectArea, call)) {
    case MarqueeStep::Stretched:
        doc.markSelection();
        return;
    case MarqueeStep::Clicked:
        deselect(doc);
        return;
    case MarqueeStep::Dragged:
        lift(call);
        return;
    }
}
