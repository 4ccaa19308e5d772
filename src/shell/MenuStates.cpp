#include "shell/MenuStates.h"

#include "document/frmPaint.h"
#include "platform/Clipboard.h"
#include "shell/ActiveDocument.h"
#include "shell/MainMenus.h"
#include "shell/frmMain.h"

#include <QAction>
#include <QMenu>

#include <initializer_list>

namespace {

void enable(QMenu& menu, std::initializer_list<const char*> names, bool enabled)
{
    const QList<QAction*> items = menu.actions();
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

void connectMenuStates(frmMain& main)
{
    MainMenus& menus = main.menus();
    QObject::connect(menus.File, &QMenu::aboutToShow, &main,
                     [&main] { File_Click(*main.menus().File, ActiveDocument(main.documentArea())); });
    QObject::connect(menus.Edit, &QMenu::aboutToShow, &main, [&main] {
        Edit_Click(*main.menus().Edit, ActiveDocument(main.documentArea()), *main.platform().clipboard);
    });
    QObject::connect(menus.Image, &QMenu::aboutToShow, &main,
                     [&main] { Image_Click(*main.menus().Image, ActiveDocument(main.documentArea())); });
}
