#include "shell/GreyscaleCommands.h"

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
    LongOperation operation(main_);
    Surface& target = doc.EditTarget();
    doc.TakeUndoSnapshot();
    const int height = target.height();
    MakeGreyscale(target, scheme, [&operation, height](int rowsDone) { operation.progress(rowsDone, height); });
    doc.Dirty = true;
    doc.RenderView();
}
