#pragma once

#include "platform/Platform.h"
#include "platform/ProgramFolder.h"
#include "platform/QtClipboard.h"
#include "platform/QtFileDialogs.h"
#include "platform/QtFontCatalogue.h"
#include "platform/QtPointer.h"
#include "platform/QtProcesses.h"
#include "platform/QtPrompts.h"
#include "platform/QtUrlOpener.h"

// Owns the Qt implementations of the host-system services; platform() hands them out.
// Needs a QApplication; lives as long as whatever it is handed to. The program makes it as
// it starts, and the file dialog with it (QtFileDialogs).
class QtPlatform {
public:
    // The program folder is the executable's folder.
    QtPlatform();
    explicit QtPlatform(const QString& programFolder);
    QtPlatform(const QtPlatform&) = delete;
    QtPlatform& operator=(const QtPlatform&) = delete;

    Platform platform();

private:
    QtPrompts prompts_;
    QtFileDialogs fileDialogs_;
    QtClipboard clipboard_;
    QtProcesses processes_;
    FixedProgramFolder programFolder_;
    QtFontCatalogue fonts_;
    QtPointer pointer_;
    QtUrlOpener urlOpener_;
};
