#pragma once

#include "platform/FileDialogs.h"

#include <QStringList>

#include <memory>

class KeptFileDialog;

// Qt's own file dialog (not the desktop's), so it behaves the same everywhere. One dialog,
// made with this object and kept, serves every open and save: Qt's dialog starts the thread
// that lists its folders when it is made, and where memory is short neither that thread nor
// the memory it works in can be had later, so the program makes it as it starts. Each call
// shows the dialog as if new (its mode, its title, the first filter, the folder it is handed,
// no file chosen) over the active window, which is its parent for that call only. In save
// mode it refuses a path whose folder is not there and stays open.
class QtFileDialogs : public FileDialogs {
public:
    QtFileDialogs();
    ~QtFileDialogs() override;
    QtFileDialogs(const QtFileDialogs&) = delete;
    QtFileDialogs& operator=(const QtFileDialogs&) = delete;

    QString openFile(const QString& title, const QList<FileFilter>& filters, const QString& folder) override;
    QString saveFile(const QString& title, const QList<FileFilter>& filters, const QString& folder) override;

private:
    std::unique_ptr<KeptFileDialog> dialog_;
};

// The filters as QFileDialog takes them: "Bitmap files (*.bmp)". The pattern "*.*"
// becomes "*", so that "All files" also lists files without an extension.
QStringList nameFilters(const QList<FileFilter>& filters);
