/*
 * Fills a Platform with pointers to the services this object owns; by default the program folder
 * is the executable's.
 */
#include "platform/QtPlatform.h"

#include <QCoreApplication>

QtPlatform::QtPlatform()
    : QtPlatform(QCoreApplication::applicationDirPath())
{
}

QtPlatform::QtPlatform(const QString& programFolder)
    : programFolder_(programFolder)
{
}

Platform QtPlatform::platform()
{
    // The pointers stay valid only while this object lives.
    Platform platform;
    platform.prompts = &prompts_;
    platform.fileDialogs = &fileDialogs_;
    platform.clipboard = &clipboard_;
    platform.processes = &processes_;
    platform.programFolder = &programFolder_;
    platform.fonts = &fonts_;
    platform.pointer = &pointer_;
    platform.urlOpener = &urlOpener_;
    return platform;
}
