#include "shell/FilterCommand.h"

#include "document/PictureChange.h"
#include "document/frmPaint.h"
#include "platform/Processes.h"
#include "platform/ProgramFolder.h"
#include "platform/Prompts.h"
#include "raster/Picture.h"
#include "shell/ActiveDocument.h"
#include "shell/FilterProgress.h"
#include "shell/Filters.h"
#include "shell/MainMenus.h"
#include "shell/frmMain.h"

#include <QAction>
#include <QFileInfo>
#include <QMenu>
#include <QPointer>
#include <QTemporaryDir>
#include <QTimer>

namespace {

// What the target becomes: the result at its top left, clipped to the target's size,
// on the target's background colour; null when there is not the memory for it.
QImage placedOn(const Surface& target, const QImage& result)
{
    if (result.size() == target.size())
        return result;
    Surface placed(target.width(), target.height(), target.BackColor);
    Surface source;
    if (placed.size() != target.size() || !source.setImage(result))
        return QImage();
    Surface::BitBlt(placed, 0, 0, source.width(), source.height(), source, 0, 0);
    return placed.image();
}

// How a filter's run ended: an empty failure when it ran to its end.
struct FilterRun {
    bool stopped = false;     // the user stopped it
    bool closeWanted = false; // ... to close the main window
    QString failure;
};

// Runs program on the picture file while the filter's progress shows and the main window
// takes no input.
FilterRun runFilter(frmMain& main, const QString& program, const QString& caption, const QString& picturePath)
{
    FilterRun run;
    const QString name = QFileInfo(program).fileName();
    ProcessOutcome outcome;
    {
        FilterProgress progress(main, caption);
        outcome = main.platform().processes->runAndWait(program, {picturePath});
        run.closeWanted = progress.closeWanted();
    }
    main.activateWindow();
    switch (outcome.status) {
    case ProcessOutcome::Status::Finished:
        break;
    case ProcessOutcome::Status::Stopped:
        run.stopped = true;
        break;
    case ProcessOutcome::Status::FailedToStart:
        run.failure = QStringLiteral("The filter program \"%1\" could not be started: %2").arg(name, outcome.errorText);
        break;
    case ProcessOutcome::Status::Crashed:
        run.failure = QStringLiteral("The filter program \"%1\" ended abnormally.").arg(name);
        break;
    }
    return run;
}

// Takes the filter's result from the picture file into the document window's edit
// target, or tells why there is none.
void takeResult(const FilterRun& ran, frmPaint* window, const QString& fileName, const QString& caption,
                const QString& picturePath, Prompts& prompts)
{
    const QString unchanged = QStringLiteral("\nThe picture is unchanged.");
    if (ran.stopped) {
        // Closing the main window was what the user stopped it for: no word then.
        if (!ran.closeWanted)
            prompts.showOkWarning(FiltersTitle, QStringLiteral("The filter \"%1\" was stopped.").arg(caption)
                                             + unchanged);
        return;
    }
    if (!window)
        return; // the document went away meanwhile
    if (!ran.failure.isEmpty()) {
        prompts.showError(FiltersTitle, ran.failure + unchanged);
        return;
    }
    const LoadedPicture result = loadPicture(picturePath);
    if (!result.ok()) {
        prompts.showError(FiltersTitle, QStringLiteral("The picture the filter program \"%1\" left cannot be taken: %2")
                                         .arg(fileName, result.error) +
                                     unchanged);
        return;
    }

    Document& doc = window->document();
    Surface& target = doc.EditTarget();
    Surface filtered;
    if (!filtered.setImage(placedOn(target, result.image)) || filtered.size() != target.size()) {
        prompts.showError(FiltersTitle,
                          notEnoughMemoryTo(QStringLiteral("take the picture the filter program \"%1\" left").arg(fileName))
                              + unchanged);
        return;
    }
    if (filtered.image() == target.image() || !beginPictureChange(doc, target, &prompts, FiltersTitle))
        return;
    doc.TakeUndoSnapshot();
    target.takePixels(filtered);
    doc.Dirty = true;
    doc.RenderView();
    endPictureChange(doc, &prompts, FiltersTitle);
}

} // namespace

void ApplyFilter(frmMain& main, const QString& fileName)
{
    const QPointer<frmPaint> window = ActiveDocument(main.documentArea());
    if (!window)
        return;
    Prompts& prompts = *main.platform().prompts;

    const QString program =
        fileName.isEmpty() ? QString() : main.platform().programFolder->filePath(QStringLiteral("filters"), fileName);
    if (program.isEmpty() || !QFileInfo(program).isFile()) {
        prompts.showError(FiltersTitle, QStringLiteral("There is no filter program \"%1\" in the filters folder.").arg(fileName));
        return;
    }

    // The folder and all the filter left in it go when it goes out of scope.
    const QTemporaryDir folder;
    if (!folder.isValid()) {
        prompts.showError(FiltersTitle, QStringLiteral("No temporary folder for the filter: %1").arg(folder.errorString()));
        return;
    }
    const QString picturePath = folder.filePath(QStringLiteral("filter.bmp"));
    const QString written = saveBitmap(window->document().EditTarget().image(), picturePath);
    if (!written.isEmpty()) {
        prompts.showError(FiltersTitle, QStringLiteral("The picture could not be handed to the filter: %1").arg(written));
        return;
    }

    const QString caption = FilterCaption(fileName);
    const FilterRun ran = runFilter(main, program, caption, picturePath);
    takeResult(ran, window, fileName, caption, picturePath, prompts);
    // Once the run is over and told about, the main window's close goes ahead.
    if (ran.closeWanted)
        QTimer::singleShot(0, &main, [&main] { main.close(); });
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
