#include "shell/EditCommands.h"

#include "document/frmPaint.h"
#include "shell/ActiveDocument.h"

void EditCommands::Undo()
{
    if (frmPaint* window = ActiveDocument(area_))
        window->document().ApplyUndo();
}
