/*
 * Finds the document windows of an MDI area: the current sub-window's frmPaint, or every
 * sub-window holding one. Windows whose widget is not a frmPaint are passed over.
 */
#include "shell/ActiveDocument.h"

#include "document/frmPaint.h"

#include <QMdiArea>
#include <QMdiSubWindow>

frmPaint* ActiveDocument(const QMdiArea& area)
{
    const QMdiSubWindow* window = area.currentSubWindow();
    return window ? qobject_cast<frmPaint*>(window->widget()) : nullptr;
}

QList<frmPaint*> AllDocuments(const QMdiArea& area)
{
    QList<frmPaint*> documents;
    for (const QMdiSubWindow* window : area.subWindowList(QMdiArea::CreationOrder))
        if (auto* paint = qobject_cast<frmPaint*>(window->widget()))
            documents << paint;
    return documents;
}
