#pragma once

#include "platform/FileDialogs.h"

#include <QList>
#include <QString>

// The one filter list of the picture dialogs: all pictures, bitmaps, JPEG, GIF, all files.
QList<FileFilter> PictureFileFilter();

// The chosen path, or "" when the user cancelled. The dialog opens in folder.
QString ShowOpenDialog(FileDialogs& dialogs, const QString& title, const QList<FileFilter>& filter,
                       const QString& folder);
QString ShowSaveDialog(FileDialogs& dialogs, const QString& title, const QList<FileFilter>& filter,
                       const QString& folder);
