#include "options/ToolSelection.h"

#include "document/AppState.h"
#include "options/ButtonLooks.h"
#include "options/ToolButtons.h"
#include "options/frmControls.h"
#include "shell/FrameLayout.h"
#include "widgets/SurfaceWidget.h"

ToolSelection::ToolSelection(AppState& state, ToolButtons& tools, frmControls& controls, QWidget& topBar,
                             QWidget& coordsInfo)
    : state_(state), tools_(tools), controls_(controls), topBar_(topBar), coordsInfo_(coordsInfo)
{
}

void ToolSelection::SelectTool(int Index)
{
    controls_.DrawToolbar(state_.CurrentTool).hide();
    controls_.DrawToolbar(Index).show();
    DrawFlatLook(tools_.Cmd(state_.CurrentTool));
    state_.CurrentTool = Index;
    DrawPressedLook(tools_.Cmd(Index));
    PlaceCoordsInfo();
    controls_.UnClickButton();
}

void ToolSelection::PlaceCoordsInfo()
{
    const QWidget& bar = controls_.DrawToolbar(state_.CurrentTool);
    coordsInfo_.move(CoordsInfoLeft(topBar_.width(), coordsInfo_.width(), bar.x() + bar.width()), coordsInfo_.y());
}

void ToolSelection::SelectShapeStyle(int Index)
{
    DrawFlatLook(controls_.Cmd(state_.ShapeStyle));
    state_.ShapeStyle = Index;
    DrawPressedLook(controls_.Cmd(Index));
    DrawPressedLook(controls_.Cmd2(Index));
}

void ToolSelection::SelectPenStyle(int Index)
{
    DrawFlatLook(controls_.Cmd3(state_.PenStyle));
    state_.PenStyle = Index;
    DrawPressedLook(controls_.Cmd3(Index));
}

void ToolSelection::SelectLightMode(int Index)
{
    DrawFlatLook(controls_.Cmd4(state_.LightMode));
    state_.LightMode = Index;
    DrawPressedLook(controls_.Cmd4(Index));
}
