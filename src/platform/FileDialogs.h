#pragma once

#include <QList>
#include <QString>

struct FileFilter {
    QString name;     // "Bitmap files"
    QString patterns; // "*.bmp" or "*.bmp;*.gif"
};

// Open and save dialogs, each opening in the folder it is given. An empty result means
// the user cancelled.
class FileDialogs {
public:
    virtual ~FileDialogs() = default;
    // Lets the user pick an existing file only.
    virtual QString openFile(const QString& title, const QList<FileFilter>& filters, const QString& folder) = 0;
    // Confirms overwriting an existing file; adds no extension.
    virtual QString saveFile(const QString& title, const QList<FileFilter>& filters, const QString& folder) = 0;
};
