#pragma once

#include "platform/FileDialogs.h"

#include <QStringList>

// Qt's own file dialogs (not the desktop's), so they behave the same everywhere. Both
// open in the folder of the last file chosen in either of them, and in startFolder
// until one is; a folder only visited in a cancelled dialog does not count. The save
// dialog refuses a path whose folder is not there and stays open.
class QtFileDialogs : public FileDialogs {
public:
    explicit QtFileDialogs(QString startFolder);
    QString openFile(const QString& title, const QList<FileFilter>& filters) override;
    QString saveFile(const QString& title, const QList<FileFilter>& filters) override;

private:
    QString folder_;
};

// The filters as QFileDialog takes them: "Bitmap files (*.bmp)". The pattern "*.*"
// becomes "*", so that "All files" also lists files without an extension.
QStringList nameFilters(const QList<FileFilter>& filters);
