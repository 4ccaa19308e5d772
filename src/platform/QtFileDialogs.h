#pragma once

#include "platform/FileDialogs.h"

#include <QStringList>

// Qt's own file dialogs (not the desktop's), so they behave the same everywhere. They
// keep nothing between calls. The save dialog refuses a path whose folder is not there
// and stays open.
class QtFileDialogs : public FileDialogs {
public:
    QString openFile(const QString& title, const QList<FileFilter>& filters, const QString& folder) override;
    QString saveFile(const QString& title, const QList<FileFilter>& filters, const QString& folder) override;
};

// The filters as QFileDialog takes them: "Bitmap files (*.bmp)". The pattern "*.*"
// becomes "*", so that "All files" also lists files without an extension.
QStringList nameFilters(const QList<FileFilter>& filters);
