/*
 * Wraps a change of pixels. beginPictureChange asks the document to get ready and reports when
 * memory fails; endPictureChange reports an undo snapshot that was lost meanwhile. With null
 * prompts both stay silent.
 */
#include "document/PictureChange.h"

#include "document/Document.h"
#include "platform/Prompts.h"

QString notEnoughMemoryTo(const QString& what)
{
    return QStringLiteral("There is not enough memory to %1.").arg(what);
}

bool beginPictureChange(Document& doc, Surface& target, Prompts* prompts, const QString& title)
{
    if (doc.readyToChange(target))
        return true;
    if (prompts)
        prompts->showError(title, notEnoughMemoryTo(QStringLiteral("change the picture")));
    return false;
}

void endPictureChange(Document& doc, Prompts* prompts, const QString& title)
{
    // The document is asked first, whether or not there are prompts.
    if (doc.takeUndoLoss() && prompts)
        prompts->showOkWarning(title, QStringLiteral("There was not enough memory to keep the picture as it was: "
                                                     "this change cannot be undone."));
}
