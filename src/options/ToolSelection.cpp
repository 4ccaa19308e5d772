/*
 * Wires clicks on the tool and style buttons to the Select methods; each one turns the old
 * choice's pressed flag and look off and the new one's on, through AppState and the buttons.
 * SelectTool also swaps the shown option bar and sets the active canvas's cursor. Unless the text
 * tool is chosen, it cancels the pending text in every document. It then moves the pointer
 * read-out beside the new bar and puts every drop-down up. The two document getters are set after
 * construction; while they are empty, SelectTool leaves the documents alone.
 */
#include "options/ToolSelection.h"

#include "document/AppState.h"
#include "document/PaintCanvas.h"
#include "document/TextBox.h"
#include "document/frmPaint.h"
#include "options/ButtonLooks.h"
#include "options/ToolButtons.h"
#include "options/frmControls.h"
#include "shell/FrameLayout.h"
#include "widgets/PictureButton.h"


ToolSelection::ToolSelection(AppState& state, ToolButtons& tools, frmControls& controls, QWidget& topBar,
                             QWidget& coordsInfo)
    : state_(state), tools_(tools), controls_(controls), topBar_(topBar), coordsInfo_(coordsInfo)
{
    connectButtons();
}

void ToolSelection::setActiveDocument(std::function<frmPaint*()> activeDocument)
{
    activeDocument_ = std::move(activeDocument);
}

void ToolSelection::setDocuments(std::function<QList<frmPaint*>()> documents)
{
    documents_ = std::move(documents);
}

void ToolSelection::connectButtons()
{
    // Each connection uses the button itself as context, so it ends when the button is destroyed.
    auto onClick = [](PictureButton& button, auto select) {
        QObject::connect(&button, &PictureButton::clicked, &button, select);
    };
    for (int i = 0; i < ToolCount; ++i)
        onClick(tools_.Cmd(i), [this, i] { SelectTool(i); });
    for (int i = 0; i < 3; ++i) {
        // The rectangle bar's Cmd and the circle bar's Cmd2 both choose the one shared ShapeStyle.
        onClick(controls_.Cmd(i), [this, i] { SelectShapeStyle(i); });
        onClick(controls_.Cmd2(i), [this, i] { SelectShapeStyle(i); });
    }
    for (int i = 0; i < 2; ++i) {
        onClick(controls_.Cmd3(i), [this, i] { SelectPenStyle(i); });
        onClick(controls_.Cmd4(i), [this, i] { SelectLightMode(i); });
    }
}

void ToolSelection::SelectTool(int Index)
{
    // The old bar, look and flag are found through state_.CurrentTool, so they must be turned off
    // before CurrentTool takes Index.
    controls_.DrawToolbar(state_.CurrentTool).hide();
    controls_.DrawToolbar(Index).show();
    DrawFlatLook(tools_.Cmd(state_.CurrentTool));
    state_.ToolButtonDown[state_.CurrentTool] = false;
    state_.ToolButtonDown[Index] = true;
    state_.CurrentTool = Index;
    DrawPressedLook(tools_.Cmd(Index));

    // The active document's canvas shows the tool's cursor; the cursor tool keeps the
    // default pointer. Other documents take theirs when the pointer next moves on them.
    frmPaint* paint = activeDocument_ ? activeDocument_() : nullptr;
    if (paint) {
        if (state_.CurrentTool != ToolCursor)
            paint->PaintArea->setCursor(controls_.MyCursor(state_.CurrentTool));
        else
            paint->PaintArea->unsetCursor();
    }
    // CurrentTool already holds Index here, so the place is worked out from the newly shown bar.
    const int x = coordsInfoLeft();
    // Only the text tool keeps what is typed in the text boxes.
    if (state_.CurrentTool != ToolText && documents_)
        for (frmPaint* document : documents_())
            CancelText(document->document());
    coordsInfo_.move(x, coordsInfo_.y());
    // Hides any open slider and draws every drop-down up, which also closes an open font pop-up;
    // their bar may just have been hidden.
    controls_.UnClickButton();
}

int ToolSelection::coordsInfoLeft() const
{
    const QWidget& bar = controls_.DrawToolbar(state_.CurrentTool);
    // Passes the current bar's right edge in top-bar pixels, so that CoordsInfoLeft can keep the
    // read-out clear of it.
    return CoordsInfoLeft(topBar_.width(), coordsInfo_.width(), bar.x() + bar.width());
}

void ToolSelection::PlaceCoordsInfo()
{
    coordsInfo_.move(coordsInfoLeft(), coordsInfo_.y());
}

void ToolSelection::SelectShapeStyle(int Index)
{
    // Cmd and Cmd2 share ShapeButtonDown, but only the rectangle bar's old button is drawn flat
    // here.
    DrawFlatLook(controls_.Cmd(state_.ShapeStyle));
    state_.ShapeButtonDown[state_.ShapeStyle] = false;
    state_.ShapeButtonDown[Index] = true;
    state_.ShapeStyle = Index;
    DrawPressedLook(controls_.Cmd(Index));
    // The circle bar's previous style goes flat at its next hover tick.
    DrawPressedLook(controls_.Cmd2(Index));
}

void ToolSelection::SelectPenStyle(int Index)
{
    DrawFlatLook(controls_.Cmd3(state_.PenStyle));
    state_.PenButtonDown[state_.PenStyle] = false;
    state_.PenButtonDown[Index] = true;
    state_.PenStyle = Index;
    DrawPressedLook(controls_.Cmd3(Index));
}

void ToolSelection::SelectLightMode(int Index)
{
    DrawFlatLook(controls_.Cmd4(state_.LightMode));
    state_.LightButtonDown[state_.LightMode] = false;
    state_.LightButtonDown[Index] = true;
    state_.LightMode = Index;
    DrawPressedLook(controls_.Cmd4(Index));
}
