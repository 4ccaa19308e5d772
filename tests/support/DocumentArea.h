#pragma once

// A main window holding a document area on a fake platform, with the file commands that
// make documents in it; commands under test are built on top.

#include "CodedImage.h"
#include "FakePlatform.h"

#include "document/AppState.h"
#include "document/frmPaint.h"
#include "shell/FileCommands.h"

#include <QMainWindow>
#include <QMdiArea>

#include <memory>

struct DocumentArea {
    FakePlatform fake;
    AppState state;
    QMainWindow main;
    QMdiArea* area = new QMdiArea;
    std::unique_ptr<FileCommands> files;

    DocumentArea()
    {
        main.setCentralWidget(area);
        main.resize(800, 600);
        main.show();
        files = std::make_unique<FileCommands>(*area, state, fake.platform());
    }

    // A new untitled document showing a picture whose pixels encode their position.
    frmPaint* openCoded(QSize size)
    {
        return files->createDocument(QStringLiteral("Untitled"), codedImage(size.width(), size.height()), QString());
    }
};
