#pragma once

#include "platform/FileDialogs.h"

#include <QStringList>

// Qt's own file dialogs (not the desktop's), so they behave the same everywhere.
class QtFileDialogs : public FileDialogs {
public:
    QString openFile(const QString& title, const QList<FileFilter>& filters) override;
    QString saveFile(const QString& title, const QList<FileFilter>& filters) override;
};

// The filters as QFileDialog takes them: "Bitmap files (*.bmp)". The pattern "*.*"
// becomes "*", so that "All files" also lists files without an extension.
QStringList nameFilters(const QList<FileFilter>& filters);
