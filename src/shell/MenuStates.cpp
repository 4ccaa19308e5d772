/*
 * Sets which File, Edit and Image items are enabled, based on the active document and the
 * clipboard. The three rule functions find items by object name through enable. MenuStates reruns
 * all three when a menu opens, when the clipboard changes and when a document is activated. It
 * also reruns them when the active document's selection appears or goes, through a connection it
 * replaces on each activation.
 */
#include "shell/MenuStates.h"

#include "document/frmPaint.h"
#include "platform/Clipboard.h"
#include "shell/ActiveDocument.h"
#include "shell/MainMenus.h"
#include "shell/frmMain.h"

#include <QAction>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QMenu>

#include <initializer_list>

namespace {

void enable(QMenu& menu, std::initializer_list<const char*> names, bool enabled)
{
    const QList<QAction*> items = menu.actions();
    // Each name is checked against every item, so items sharing a name all change, and a name
    // found nowhere changes nothing.
    for (const char* name : names)
        for (QAction* item : items)
            if (item->objectName() == QLatin1String(name))
                item->setEnabled(enabled);
}

} // namespace

void File_Click(QMenu& file, const frmPaint* document)
{
    enable(file, {"Save", "SaveAs", "Close"}, document != nullptr);
}

void Edit_Click(QMenu& edit, const frmPaint* document, const Clipboard& clipboard)
{
    const bool open = document != nullptr;
    // open is tested first, so document is never dereferenced when it is null.
    const bool selection = open && document->document().selectionShown();
    const bool bitmap = open && clipboard.hasBitmap();
    enable(edit, {"Cut", "Copy", "ClearSelection"}, selection);
    enable(edit, {"Undo", "SelectAll"}, open);
    enable(edit, {"Paste", "PasteSpecial"}, bitmap);
}

void Image_Click(QMenu& image, const frmPaint* document)
{
    enable(image, {"FlipHorizontal", "FlipVertical", "InvertImage", "ImageSize", "GreyScalemenu"}, document != nullptr);
}

MenuStates::MenuStates(frmMain& main) : main_(main)
{
    MainMenus& menus = main.menus();
    for (QMenu* menu : {menus.File, menus.Edit, menus.Image})
        connect(menu, &QMenu::aboutToShow, this, &MenuStates::refresh);
    connect(main.platform().clipboard, &Clipboard::changed, this, &MenuStates::refresh);
    connect(&main.documentArea(), &QMdiArea::subWindowActivated, this, &MenuStates::followActiveDocument);
    // Run once at construction so shortcuts match the state before any menu is first opened.
    refresh();
}

void MenuStates::refresh()
{
    MainMenus& menus = main_.menus();
    const frmPaint* document = ActiveDocument(main_.documentArea());
    File_Click(*menus.File, document);
    Edit_Click(*menus.Edit, document, *main_.platform().clipboard);
    Image_Click(*menus.Image, document);
}

void MenuStates::followActiveDocument()
{
    // Drops the watch on the previously active document so only one selection connection lives;
    // disconnecting an unset connection does nothing.
    disconnect(selectionWatch_);
    if (frmPaint* document = ActiveDocument(main_.documentArea()))
        selectionWatch_ = connect(document, &frmPaint::selectionShownChanged, this, &MenuStates::refresh);
    refresh();
}
