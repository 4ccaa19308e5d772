/*
 * Opens the Image Size dialog on the active document, reusing one dialog parented to the area's
 * top-level window.
 */
#include "shell/ImageSizeCommand.h"

#include "shell/ActiveDocument.h"
#include "shell/frmSize.h"

#include <QMdiArea>

void ImageSizeCommand::ImageSize()
{
    if (frmPaint* window = ActiveDocument(area_))
        dialog().start(*window);
}

frmSize& ImageSizeCommand::dialog()
{
    if (!dialog_)
        dialog_ = new frmSize(prompts_, area_.window());
    return *dialog_;
}
