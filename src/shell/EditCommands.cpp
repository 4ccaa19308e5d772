/*
 * Runs Undo on the current document and tells the user when the undo snapshot was lost or cannot
 * be restored.
 */
#include "shell/EditCommands.h"

#include "document/PictureChange.h"
#include "document/frmPaint.h"
#include "platform/Prompts.h"
#include "shell/ActiveDocument.h"

void EditCommands::Undo()
{
    frmPaint* window = ActiveDocument(area_);
    if (!window)
        return;
    Document& doc = window->document();
    const QString title = QStringLiteral("Undo");
    if (doc.undoLost()) {
        prompts_.showOkWarning(title, QStringLiteral("The last change cannot be undone: there was not enough "
                                                     "memory to keep the picture as it was."));
        return;
    }
    // A failed ApplyUndo with no snapshot means there was nothing to undo, and it stays silent.
    if (!doc.ApplyUndo() && doc.hasUndoSnapshot())
        prompts_.showError(title, notEnoughMemoryTo(QStringLiteral("undo the last change")));
}
