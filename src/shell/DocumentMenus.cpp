/*
 * Builds the menu items for the document commands and inserts them into menus that already exist
 * in MainMenus. Each item is a QAction owned by its menu, named for lookup and connected to a
 * lambda that calls a command object by reference, so those objects must outlive the menus. The
 * Edit and Image functions look up an item placed by an earlier call by its object name and insert
 * after it. For the items to land after Undo and Invert Image, addDocumentMenuItems must run
 * before addClipboardMenuItems, and addImageMenuItems before addGreyscaleMenuItems.
 */
#include "shell/DocumentMenus.h"

#include "shell/ClipboardCommands.h"
#include "shell/EditCommands.h"
#include "shell/FileCommands.h"
#include "shell/GreyscaleCommands.h"
#include "shell/ImageCommands.h"
#include "shell/ImageSizeCommand.h"
#include "shell/MainMenus.h"
#include "shell/SelectionCommands.h"

#include <QAction>
#include <QMenu>

#include <functional>

namespace {

// A menu item placed before `before` (at the end when it is null).
QAction* addItem(QMenu& menu, QAction* before, const QString& name, const QString& caption,
                 const QKeySequence& shortcut, std::function<void()> command)
{
    auto* item = new QAction(caption, &menu);
    item->setObjectName(name);
    item->setShortcut(shortcut);
    // Items with no command, such as Print, appear but do nothing; with the menu as context, the
    // connection ends when the menu is destroyed.
    if (command)
        QObject::connect(item, &QAction::triggered, &menu, std::move(command));
    // Each call inserts in front of the same `before`, so the items end up in the order they are
    // added.
    menu.insertAction(before, item);
    return item;
}

void addSeparator(QMenu& menu, QAction* before)
{
    menu.insertSeparator(before);
}

} // namespace

void addDocumentMenuItems(MainMenus& menus, FileCommands& files, EditCommands& edit)
{
    QMenu& file = *menus.File;
    // value(0) gives null on an empty File menu, and the items are then appended.
    QAction* aboveExit = file.actions().value(0); // the separator above Exit
    addItem(file, aboveExit, QStringLiteral("NewImage"), QStringLiteral("&New..."), Qt::CTRL | Qt::Key_N,
            [&files] { files.NewImage(); });
    addItem(file, aboveExit, QStringLiteral("Open"), QStringLiteral("&Open..."), Qt::CTRL | Qt::Key_O,
            [&files] { files.Open(); });
    addSeparator(file, aboveExit);
    addItem(file, aboveExit, QStringLiteral("Save"), QStringLiteral("&Save..."), Qt::CTRL | Qt::Key_S,
            [&files] { files.Save(); });
    addItem(file, aboveExit, QStringLiteral("SaveAs"), QStringLiteral("Save &As..."), Qt::CTRL | Qt::Key_D,
            [&files] { files.SaveAs(); });
    addItem(file, aboveExit, QStringLiteral("Print"), QStringLiteral("Print"), QKeySequence(), nullptr);
    addSeparator(file, aboveExit);
    addItem(file, aboveExit, QStringLiteral("Close"), QStringLiteral("&Close"), Qt::CTRL | Qt::Key_W,
            [&files] { files.Close(); });

    QMenu& editMenu = *menus.Edit;
    addItem(editMenu, editMenu.actions().value(0), QStringLiteral("Undo"), QStringLiteral("&Undo"),
            Qt::CTRL | Qt::Key_Z, [&edit] { edit.Undo(); });
}

void addClipboardMenuItems(MainMenus& menus, ClipboardCommands& clipboard, SelectionCommands& selection)
{
    QMenu& menu = *menus.Edit;
    const QList<QAction*> items = menu.actions();
    QAction* undo = menu.findChild<QAction*>(QStringLiteral("Undo"));
    // When no Undo item exists, indexOf gives -1 and value(0) picks the menu's first item, so the
    // block goes to the top.
    QAction* after = items.value(items.indexOf(undo) + 1); // null when Undo is last

    addSeparator(menu, after);
    addItem(menu, after, QStringLiteral("Cut"), QStringLiteral("&Cut"), Qt::CTRL | Qt::Key_X,
            [&clipboard] { clipboard.Cut(); });
    addItem(menu, after, QStringLiteral("Copy"), QStringLiteral("C&opy"), Qt::CTRL | Qt::Key_C,
            [&clipboard] { clipboard.Copy(); });
    addItem(menu, after, QStringLiteral("Paste"), QStringLiteral("&Paste"), Qt::CTRL | Qt::Key_V,
            [&clipboard] { clipboard.Paste(); });
    addSeparator(menu, after);
    addItem(menu, after, QStringLiteral("PasteSpecial"), QStringLiteral("Pa&ste Special"), Qt::CTRL | Qt::Key_B,
            [&clipboard] { clipboard.PasteSpecial(); });
    addSeparator(menu, after);
    addItem(menu, after, QStringLiteral("SelectAll"), QStringLiteral("Select &All"), Qt::CTRL | Qt::Key_A,
            [&selection] { selection.SelectAll(); });
    addItem(menu, after, QStringLiteral("ClearSelection"), QStringLiteral("C&lear Selection"), Qt::Key_Delete,
            [&selection] { selection.ClearSelection(); });
}

void addImageMenuItems(MainMenus& menus, ImageCommands& image)
{
    QMenu& menu = *menus.Image;
    QAction* first = menu.actions().value(0); // whatever other commands put there
    addItem(menu, first, QStringLiteral("FlipHorizontal"), QStringLiteral("Flip &Horizontal"), QKeySequence(),
            [&image] { image.FlipHorizontal(); });
    addItem(menu, first, QStringLiteral("FlipVertical"), QStringLiteral("Flip &Vertical"), QKeySequence(),
            [&image] { image.FlipVertical(); });
    addSeparator(menu, first);
    addItem(menu, first, QStringLiteral("InvertImage"), QStringLiteral("&Invert Image"), Qt::CTRL | Qt::Key_I,
            [&image] { image.InvertImage(); });
}

void addGreyscaleMenuItems(MainMenus& menus, GreyscaleCommands& greyscale, ImageSizeCommand& imageSize)
{
    QMenu& menu = *menus.Image;
    const QList<QAction*> items = menu.actions();
    QAction* invert = menu.findChild<QAction*>(QStringLiteral("InvertImage"));
    // Same fallback as for Undo: without Invert Image, the submenu goes before the menu's first
    // item.
    QAction* after = items.value(items.indexOf(invert) + 1); // null when Invert Image is last

    auto* submenu = new QMenu(QStringLiteral("Make &Greyscale"), &menu);
    // The object name sits on the submenu's action, the entry the Image menu actually holds.
    submenu->menuAction()->setObjectName(QStringLiteral("GreyScalemenu"));
    menu.insertMenu(after, submenu);
    const std::pair<GreyscaleScheme, const char*> variants[] = {
        {GreyscaleScheme::BlackAndWhite, "&Black && White"}, {GreyscaleScheme::RedAndWhite, "&Red && White"},
        {GreyscaleScheme::RedAndBlack, "R&ed && Black"},     {GreyscaleScheme::GreenAndWhite, "&Green && White"},
        {GreyscaleScheme::GreenAndBlack, "Gr&een && Black"}, {GreyscaleScheme::BlueAndWhite, "B&lue && White"},
        {GreyscaleScheme::BlueAndBlack, "Bl&ue && Black"},
    };
    for (const auto& [scheme, caption] : variants) {
        // The separators go by the scheme's numeric value, not by its position in the list: one is
        // added before each scheme whose value is 2, 5 or 8.
        const int index = static_cast<int>(scheme);
        if (index == 2 || index == 5 || index == 8)
            addSeparator(*submenu, nullptr);
        // Object names carry the scheme's value, for example Greyscale(3) for value 3; the
        // caption's && shows as a single ampersand in a Qt menu.
        addItem(*submenu, nullptr, QStringLiteral("Greyscale(%1)").arg(index), QString::fromUtf8(caption),
                QKeySequence(), [&greyscale, scheme = scheme] { greyscale.Greyscale(scheme); });
    }

    // These are inserted before `after` once the submenu is in, so the order is submenu,
    // separator, Image Attributes.
    addSeparator(menu, after);
    addItem(menu, after, QStringLiteral("ImageSize"), QStringLiteral("Image &Attributes"), QKeySequence(),
            [&imageSize] { imageSize.ImageSize(); });
}
