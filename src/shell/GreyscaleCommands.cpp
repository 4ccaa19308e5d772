/*
 * Runs Make Greyscale on the active document's edit target under a progress display, between
 * beginPictureChange and endPictureChange.
 */
#include "shell/GreyscaleCommands.h"

#include "document/PictureChange.h"
#include "document/frmPaint.h"
#include "shell/ActiveDocument.h"
#include "shell/LongOperation.h"
#include "shell/frmMain.h"

void GreyscaleCommands::Greyscale(GreyscaleScheme scheme)
{
    frmPaint* window = ActiveDocument(main_.documentArea());
    if (!window)
        return;
    Document& doc = window->document();
    Prompts* prompts = main_.platform().prompts;
    const QString title = QStringLiteral("Make Greyscale");
    Surface& target = doc.EditTarget();
    if (!beginPictureChange(doc, target, prompts, title))
        return;
    {
        // The operation ends at the closing brace, so the progress bar is hidden and the main
        // window unblocked before endPictureChange runs.
        LongOperation operation(main_);
        doc.TakeUndoSnapshot();
        const int height = target.height();
        // Progress is counted in rows done out of the target's height.
        MakeGreyscale(target, scheme, [&operation, height](int rowsDone) { operation.progress(rowsDone, height); });
        doc.Dirty = true;
        doc.RenderView();
    }
    endPictureChange(doc, prompts, title);
}
