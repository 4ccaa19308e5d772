#pragma once

// A document area with the file, edit, clipboard and selection commands on a fake platform,
// and one open document of a coded image.

#include "CodedImage.h"
#include "FakePlatform.h"

#include "document/AppState.h"
#include "document/frmPaint.h"
#include "shell/ClipboardCommands.h"
#include "shell/EditCommands.h"
#include "shell/FileCommands.h"
#include "shell/SelectionCommands.h"

#include <QMainWindow>
#include <QMdiArea>

#include <memory>

struct EditingShell {
    FakePlatform fake;
    AppState state;
    QMainWindow main;
    QMdiArea* area = new QMdiArea;
    QWidget* focusTarget = new QWidget;
    QImage clipBoardTemp;
    std::unique_ptr<FileCommands> files;
    std::unique_ptr<EditCommands> edit;
    std::unique_ptr<ClipboardCommands> clipboard;
    std::unique_ptr<SelectionCommands> selection;
    frmPaint* paint = nullptr; // none when the image is empty

    EditingShell(QSize image, ColorValue background)
    {
        auto* client = new QWidget;
        area->setParent(client);
        area->setGeometry(0, 0, 800, 600);
        focusTarget->setParent(client);
        main.setCentralWidget(client);
        main.resize(800, 600);
        main.show();
        state.SelColor[1] = background;
        files = std::make_unique<FileCommands>(*area, state, fake.platform());
        edit = std::make_unique<EditCommands>(*area, fake.prompts);
        clipboard = std::make_unique<ClipboardCommands>(*area, state, fake.platform(), *files, clipBoardTemp,
                                                        *focusTarget);
        selection = std::make_unique<SelectionCommands>(*area, state, fake.prompts);
        if (!image.isEmpty())
            paint = files->createDocument(QStringLiteral("Coded"), codedImage(image.width(), image.height()),
                                          QString());
    }

    Document& doc() { return paint->document(); }

    // Zooms and scrolls the canvas; the test checks that the scroll took.
    void view(double zoom, QPoint scroll)
    {
        doc().setZoomFactor(zoom);
        doc().RealignZoom(-1, -1);
        doc().scrollTo(scroll.x(), scroll.y());
    }
};
