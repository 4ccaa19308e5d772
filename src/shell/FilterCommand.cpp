#include "shell/FilterCommand.h"

#include "document/frmPaint.h"
#include "platform/Processes.h"
#include "platform/ProgramFolder.h"
#include "platform/Prompts.h"
#include "raster/Picture.h"
#include "shell/ActiveDocument.h"
#include "shell/MainMenus.h"
#include "shell/frmMain.h"

#include <QAction>
#include <QFileInfo>
#include <QMenu>
#include <QPointer>
#include <QTemporaryDir>

namespace {

const QString Title = QStringLiteral("Filters");

// What the target becomes: the result at its top left, clipped to the target's size,
// on the target's background colour.
QImage placedOn(const Surface& target, const QImage& result)
{
    if (result.size() == target.size())
        return result;
    Surface placed(target.width(), target.height(), target.BackColor);
    Surface source;
    source.setImage(result);
    Surface::BitBlt(placed, 0, 0, source.width(), source.height(), source, 0, 0);
    return placed.image();
}

// Runs program on the picture file while the main window takes no input; an empty text
// when it ran to its end, else what went wrong.
QString runFilter(frmMain& main, const QString& program, const QString& picturePath)
{
    main.beginLongOperation();
    const ProcessOutcome outcome = main.platform().processes->runAndWait(program, {picturePath});
    main.endLongOperation();
    main.activateWindow();
    const QString name = QFileInfo(program).fileName();
    switch (outcome.status) {
    case ProcessOutcome::Status::Finished:
        return QString();
    case ProcessOutcome::Status::FailedToStart:
        return QStringLiteral("The filter program \"%1\" could not be started: %2").arg(name, outcome.errorText);
    case ProcessOutcome::Status::Crashed:
        break;
    }
    return QStringLiteral("The filter program \"%1\" ended abnormally.").arg(name);
}

} // namespace

void ApplyFilter(frmMain& main, const QString& fileName)
{
    const QPointer<frmPaint> window = ActiveDocument(main.documentArea());
    if (!window)
        return;
    Prompts& prompts = *main.platform().prompts;
    const QString unchanged = QStringLiteral("\nThe picture is unchanged.");

    const QString program =
        fileName.isEmpty() ? QString() : main.platform().programFolder->filePath(QStringLiteral("filters"), fileName);
    if (program.isEmpty() || !QFileInfo(program).isFile()) {
        prompts.showError(Title, QStringLiteral("There is no filter program \"%1\" in the filters folder.").arg(fileName));
        return;
    }

    // The folder and all the filter left in it go when it goes out of scope.
    const QTemporaryDir folder;
    if (!folder.isValid()) {
        prompts.showError(Title, QStringLiteral("No temporary folder for the filter: %1").arg(folder.errorString()));
        return;
    }
    const QString picturePath = folder.filePath(QStringLiteral("filter.bmp"));
    const QString written = saveBitmap(window->document().EditTarget().image(), picturePath);
    if (!written.isEmpty()) {
        prompts.showError(Title, QStringLiteral("The picture could not be handed to the filter: %1").arg(written));
        return;
    }

    const QString ran = runFilter(main, program, picturePath);
    if (!window)
        return; // the document went away meanwhile
    if (!ran.isEmpty()) {
        prompts.showError(Title, ran + unchanged);
        return;
    }
    const LoadedPicture result = loadPicture(picturePath);
    if (!result.ok()) {
        prompts.showError(Title, QStringLiteral("The filter program \"%1\" left no picture that can be read: %2")
                                         .arg(fileName, result.error) +
                                     unchanged);
        return;
    }

    Document& doc = window->document();
    Surface& target = doc.EditTarget();
    const QImage filtered = placedOn(target, result.image);
    if (filtered == target.image())
        return;
    doc.TakeUndoSnapshot();
    target.setImage(filtered);
    doc.Dirty = true;
    doc.RenderView();
}

void connectFilterItems(frmMain& main)
{
    QMenu* menu = main.menus().Filters;
    QObject::connect(menu, &QMenu::triggered, &main, [&main](QAction* item) {
        if (main.menus().Filter.contains(item))
            ApplyFilter(main, item->data().toString());
    });
    QObject::connect(menu, &QMenu::aboutToShow, &main, [&main] {
        const bool documentOpen = ActiveDocument(main.documentArea()) != nullptr;
        for (QAction* item : main.menus().Filter)
            item->setEnabled(documentOpen);
    });
}
