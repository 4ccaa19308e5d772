/*
 * Gives the picture dialogs their filter list and passes open and save requests straight to a
 * FileDialogs object, returning whatever path it reports.
 */
#include "shell/DialogAPI.h"

QList<FileFilter> PictureFileFilter()
{
    return {
        {QStringLiteral("All picture files"), QStringLiteral("*.bmp;*.gif;*.jpeg;*.jpg")},
        {QStringLiteral("Bitmap files"), QStringLiteral("*.bmp")},
        {QStringLiteral("Jpeg files"), QStringLiteral("*.jpg;*.jpeg")},
        {QStringLiteral("Gif files"), QStringLiteral("*.gif")},
        {QStringLiteral("All files"), QStringLiteral("*.*")},
    };
}

QString ShowOpenDialog(FileDialogs& dialogs, const QString& title, const QList<FileFilter>& filter,
                       const QString& folder)
{
    return dialogs.openFile(title, filter, folder);
}

QString ShowSaveDialog(FileDialogs& dialogs, const QString& title, const QList<FileFilter>& filter,
                       const QString& folder)
{
    return dialogs.saveFile(title, filter, folder);
}
