/*
 * Maps a letter key's Qt code to the tool constant it selects, for the document window's
 * shortcuts, which pass only unmodified key presses here.
 */
#include "document/ToolShortcuts.h"

#include "document/AppState.h"

#include <Qt>

int toolForKey(int qtKey)
{
    switch (qtKey) {
    case Qt::Key_C: return ToolCursor;
    case Qt::Key_P: return ToolPen;
    case Qt::Key_Z: return ToolMagnifying;
    case Qt::Key_F: return ToolFloodfill;
    case Qt::Key_G: return ToolGradient;
    case Qt::Key_S: return ToolSelectArea;
    case Qt::Key_A: return ToolAirbrush;
    case Qt::Key_R: return ToolCrop;
    case Qt::Key_Y: return ToolEyedropper;
    case Qt::Key_B: return ToolRectangle;
    case Qt::Key_E: return ToolCircle;
    case Qt::Key_L: return ToolBrighten;
    case Qt::Key_T: return ToolText;
    case Qt::Key_W: return ToolBlur;
    // Any unlisted key, digits included, gives -1: the document window then leaves the key to
    // normal Qt handling.
    default: return -1;
    }
}
