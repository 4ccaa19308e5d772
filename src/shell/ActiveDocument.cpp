#include "shell/ActiveDocument.h"

#include "document/frmPaint.h"

#include <QMdiArea>
#include <QMdiSubWindow>

frmPaint* ActiveDocument(const QMdiArea& area)
{
    const QMdiSubWindow* window = area.currentSubWindow();
    return window ? qobject_cast<frmPaint*>(window->widget()) : nullptr;
}
