#pragma once

#include "platform/Platform.h"

#include <QString>

#include <functional>

struct AppState;
struct NewImageRequest;
class Document;
class QMdiArea;
class Surface;
class frmNew;
class frmPaint;
class ToolFeedback;

// What the main window hands to every document window it opens.
struct DocumentHooks {
    std::function<void(int tool)> selectTool; // what a letter key on a document calls
    ToolFeedback* feedback = nullptr;         // status read-outs and tool pointers
};

// The File menu's commands: New, Open, Save, Save As and Close, and the close prompt
// that every document window asks before it closes. Each command acts on the document
// area's current window and does nothing when there is none.
class FileCommands {
public:
    FileCommands(QMdiArea& area, AppState& state, const Platform& platform);
    ~FileCommands();
    FileCommands(const FileCommands&) = delete;
    FileCommands& operator=(const FileCommands&) = delete;

    // Handed to every open and every later document.
    void setDocumentHooks(DocumentHooks hooks);

    void NewImage(); // shows the New Image dialog without blocking
    void Open();
    void Save();
    void SaveAs();
    void Close();

    // Puts a window for a picture into the document area, shows it and makes it current.
    // Also used by the commands that make images from elsewhere (pasting as a new image).
    frmPaint* createDocument(const QString& name, const Surface& picture, const QString& path);

    // Asks about a changed document before it closes; true when it may close.
    bool ClosePrompt(frmPaint& window);

    // The New Image dialog, made at its first use and kept for the run.
    frmNew& newImageDialog();

private:
    void createNewImage(const NewImageRequest& request);
    // Saves under a path the user chooses; false when cancelled or not written.
    bool saveUnderNewPath(Document& document);
    // Writes the image as a bitmap; on failure tells the user why and returns false.
    bool writeImage(const Document& document, const QString& path);
    // Makes the document's window active and shows it in front.
    void bringForward(frmPaint& window);
    // Writes the image to a path the user chooses in the save dialog; once it is written,
    // both file dialogs open in its folder. The path, or "" when cancelled or not written.
    QString saveToChosenPath(const Document& document);

    QMdiArea& area_;
    AppState& state_;
    Platform platform_;
    // Hands the hooks to one document window.
    void hookUp(frmPaint& paint) const;

    DocumentHooks hooks_;
    frmNew* newDialog_ = nullptr; // owned by the main window
    // Where the file dialogs open: the folder of the last file chosen in one of them and
    // then opened or written, the program's folder before any.
    QString dialogFolder_;
};

// Closes the document windows one after another, from the front one backwards, each with
// its close prompt (which brings its document forward first); stops at
// the first one that refuses and returns false, leaving it and the rest open.
bool CloseAllDocuments(QMdiArea& area);
