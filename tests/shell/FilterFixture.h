#pragma once

// A main window showing one picture, for the filter command's tests.

#include "CodedImage.h"
#include "EndlessProgram.h"
#include "ShellFixture.h"

#include "document/frmPaint.h"
#include "shell/FileCommands.h"
#include "shell/FilterProgress.h"

// A main window, not started, showing one coded image of 8 x 6 pixels.
struct FilterShell {
    StartedShell shell;
    frmPaint* paint = nullptr;

    FilterShell()
    {
        shell.main->show();
        paint = shell.main->files().createDocument(QStringLiteral("Untitled"), codedImage(8, 6), QString());
    }

    frmMain& main() { return *shell.main; }
    FakePlatform& fake() { return shell.fake; }
    Document& doc() { return paint->document(); }

    void floatSelection(const QRect& rect)
    {
        QVERIFY(doc().BufferSelected.setImage(doc().Buffer.image().copy(rect)));
        doc().BufferSelected.Left = rect.left();
        doc().BufferSelected.Top = rect.top();
        doc().SelectArea.Visible = true;
        doc().RenderView();
    }

    // The progress window of the filter that runs, null when none runs.
    FilterProgress* progress() { return main().findChild<FilterProgress*>(); }
};
