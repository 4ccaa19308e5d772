/*
 * Opens, creates, saves and closes document windows in the MDI area. Open, NewImage and Paste
 * Special all end in createDocument, which builds the frmPaint, wires in the tool hooks and the
 * close prompt, and sizes its sub-window. Save, Save As and the close prompt share writeImage and
 * saveToChosenPath, which report failures themselves. dialogFolder_ carries the folder of the last
 * file opened or saved into the next dialog. CloseAllDocuments closes windows front to back and
 * stops at the first that stays open.
 */
#include "shell/FileCommands.h"

#include "document/AppState.h"
#include "document/PictureChange.h"
#include "document/frmPaint.h"
#include "platform/Platform.h"
#include "platform/ProgramFolder.h"
#include "platform/Prompts.h"
#include "raster/Picture.h"
#include "raster/Surface.h"
#include "shell/ActiveDocument.h"
#include "shell/CaptionWidth.h"
#include "shell/DialogAPI.h"
#include "shell/frmNew.h"

#include <QDir>
#include <QFileInfo>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QMenu>
#include <QPointer>

#include <algorithm>

namespace {

const QString SaveDialogTitle = QStringLiteral("Save As...");
const QString SaveFailedTitle = QStringLiteral("Save failed.");

// A document window's own menu closes it with Ctrl+W as well, which would make the File
// menu's Ctrl+W ambiguous and dead; the window keeps its other close keys.
void leaveCtrlWToTheFileMenu(QMdiSubWindow& window)
{
    const QKeySequence ctrlW(Qt::CTRL | Qt::Key_W);
    if (QMenu* menu = window.systemMenu())
        for (QAction* action : menu->actions()) {
            QList<QKeySequence> keys = action->shortcuts();
            // Only actions that had Ctrl+W get their shortcuts set again, keeping every other key
            // they held.
            if (keys.removeAll(ctrlW) > 0)
                action->setShortcuts(keys);
        }
}

} // namespace

// Dialogs start in the program's folder until a file is opened or saved.
FileCommands::FileCommands(QMdiArea& area, AppState& state, const Platform& platform)
    : area_(area), state_(state), platform_(platform), dialogFolder_(platform.programFolder->path())
{
}

FileCommands::~FileCommands() = default;

void FileCommands::setDocumentHooks(DocumentHooks hooks)
{
    hooks_ = std::move(hooks);
    // The hooks reach documents already open here, and later ones through createDocument, so the
    // two may come in either order.
    for (frmPaint* paint : AllDocuments(area_))
        hookUp(*paint);
}

void FileCommands::hookUp(frmPaint& paint) const
{
    paint.setSelectTool(hooks_.selectTool);
    paint.setToolFeedback(hooks_.feedback);
}

frmNew& FileCommands::newImageDialog()
{
    // The dialog is built on first use, parented to the area's top-level window, and reused after
    // that.
    if (!newDialog_)
        newDialog_ = new frmNew(*platform_.prompts, area_.window());
    return *newDialog_;
}

void FileCommands::NewImage()
{
    newImageDialog().start([this](const NewImageRequest& request) { createNewImage(request); });
}

void FileCommands::createNewImage(const NewImageRequest& request)
{
    ColorValue colour = 0xFFFFFF;
    if (request.background == NewImageRequest::Foreground)
        colour = state_.SelColor[0];
    else if (request.background == NewImageRequest::BackgroundColour)
        colour = state_.SelColor[1];

    const Surface picture(request.width, request.height, colour);
    // A Surface smaller than asked for means its memory could not be had.
    if (picture.width() != request.width || picture.height() != request.height) {
        platform_.prompts->showError(QStringLiteral("New Image"),
                                     QStringLiteral("There is not enough memory for an image of %1 x %2 pixels.")
                                         .arg(request.width)
                                         .arg(request.height));
        return;
    }
    createDocument(request.name, picture, QString());
}

void FileCommands::Open()
{
    const QString path =
        ShowOpenDialog(*platform_.fileDialogs, QStringLiteral("Open..."), PictureFileFilter(), dialogFolder_);
    if (path.isEmpty())
        return;
    const LoadedPicture loaded = loadPicture(path);
    Surface picture;
    QString failure = loaded.error;
    // The loader's error comes first; only a picture that loaded can fail for want of memory here.
    if (loaded.ok() && !picture.setImage(loaded.image))
        failure = notEnoughMemoryTo(QStringLiteral("open the picture"));
    if (!failure.isEmpty()) {
        platform_.prompts->showError(QStringLiteral("Open failed."),
                                     QStringLiteral("Could not open %1.\n\n%2").arg(QDir::toNativeSeparators(path), failure));
        return;
    }
    createDocument(path, picture, path);
    // The folder moves only after a successful open.
    dialogFolder_ = QFileInfo(path).absolutePath();
}

frmPaint* FileCommands::createDocument(const QString& name, const Surface& picture, const QString& path)
{
    auto* paint = new frmPaint(state_);
    Document& document = paint->document();
    document.Buffer = picture;
    document.Path = path;
    document.setName(name);
    hookUp(*paint);
    paint->setClosePrompt([this](frmPaint& window) { return ClosePrompt(window); });

    QMdiSubWindow* window = area_.addSubWindow(paint);
    leaveCtrlWToTheFileMenu(*window);
    // The window is fitted to the area's visible room: a preferred 900 x 700 in an 800 x 600
    // viewport becomes 800 x 600. An empty viewport size leaves the preferred size.
    QSize size = preferredWindowSize(*window);
    const QSize room = area_.viewport()->size();
    if (!room.isEmpty())
        size = size.boundedTo(room);
    window->resize(size);
    window->show();
    area_.setActiveSubWindow(window);
    return paint;
}

void FileCommands::Save()
{
    frmPaint* window = ActiveDocument(area_);
    if (!window)
        return;
    Document& document = window->document();
    if (document.Path.isEmpty()) {
        // A document without a file, such as a new or pasted one, goes through the Save As dialog.
        saveUnderNewPath(document);
        return;
    }
    if (writeImage(document, document.Path))
        document.SetDirtyFalse();
}

void FileCommands::SaveAs()
{
    if (frmPaint* window = ActiveDocument(area_))
        saveUnderNewPath(window->document());
}

void FileCommands::Close()
{
    if (QMdiSubWindow* window = area_.currentSubWindow())
        window->close();
}

bool FileCommands::saveUnderNewPath(Document& document)
{
    const QString path = saveToChosenPath(document);
    if (path.isEmpty())
        return false;
    document.Path = path;
    document.setName(path);
    document.SetDirtyFalse();
    return true;
}

bool FileCommands::writeImage(const Document& document, const QString& path)
{
    const QString error = saveBitmap(document.Buffer.image(), path);
    if (error.isEmpty())
        return true;
    platform_.prompts->showError(SaveFailedTitle,
                                 QStringLiteral("Could not save %1.\n\n%2").arg(QDir::toNativeSeparators(path), error));
    return false;
}

// The document a question is about is the one the user sees: active and in front.
void FileCommands::bringForward(frmPaint& window)
{
    auto* frame = qobject_cast<QMdiSubWindow*>(window.parentWidget());
    // Nothing is done for a frmPaint not hosted in a sub-window.
    if (!frame)
        return;
    // A minimized window is restored so the document the question is about can be seen.
    if (frame->isMinimized())
        frame->showNormal();
    area_.setActiveSubWindow(frame);
}

QString FileCommands::saveToChosenPath(const Document& document)
{
    const QString path = ShowSaveDialog(*platform_.fileDialogs, SaveDialogTitle, PictureFileFilter(), dialogFolder_);
    // An empty result covers both a cancelled dialog and a failed write; writeImage has already
    // told the user of the latter.
    if (path.isEmpty() || !writeImage(document, path))
        return QString();
    dialogFolder_ = QFileInfo(path).absolutePath();
    return path;
}

bool FileCommands::ClosePrompt(frmPaint& window)
{
    Document& document = window.document();
    // True lets the window close; unchanged documents close without asking.
    if (!document.Dirty)
        return true;

    bringForward(window);
    const PromptAnswer answer = platform_.prompts->askYesNoWarning(
        QStringLiteral("The image has been changed"),
        QStringLiteral("Save changes?\n\nDo you wish to save changes you have made to this image?"));
    if (answer == PromptAnswer::No)
        return true;
    if (answer != PromptAnswer::Yes)
        return false; // Escape or the close box: keep the document

    // A document with no file asks for a path; cancelling that dialog counts as a failed save.
    const bool saved =
        document.Path.isEmpty() ? !saveToChosenPath(document).isEmpty() : writeImage(document, document.Path);
    if (saved) {
        document.SetDirtyFalse();
        return true;
    }
    const PromptAnswer closeAnyway =
        platform_.prompts->askYesNoError(SaveFailedTitle, QStringLiteral("Save failed.\n\nClose anyway?"));
    // Only an explicit Yes closes the document unsaved.
    return closeAnyway == PromptAnswer::Yes;
}

// From the front window backwards, the order the user sees them in.
bool CloseAllDocuments(QMdiArea& area)
{
    QList<QMdiSubWindow*> windows = area.subWindowList(QMdiArea::StackingOrder);
    // StackingOrder runs from the back window to the front one, so reversing puts the front window
    // first.
    std::reverse(windows.begin(), windows.end());
    for (QMdiSubWindow* window : windows) {
        // A window destroyed during an earlier close leaves the QPointer null and is skipped.
        const QPointer<QMdiSubWindow> alive(window);
        // The first window that refuses stops the loop and leaves the rest open, and the result is
        // false.
        if (alive && !alive->close())
            return false;
    }
    return true;
}
