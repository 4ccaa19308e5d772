#pragma once

#include <QString>
#include <QStringList>

// The folder of the executable and the files in its subfolders (filters, swatches).
class ProgramFolder {
public:
    virtual ~ProgramFolder() = default;
    virtual QString path() const = 0;
    // The path of subfolder/name, matching an existing file without regard to case;
    // when none exists, the path spelled as given (so reading and writing use one name).
    QString filePath(const QString& subfolder, const QString& name) const;
    // The path of the subfolder, matched without regard to case; empty when it does not exist.
    QString folderPath(const QString& subfolder) const;
};

// The real executable's folder, or a folder given by a test.
class FixedProgramFolder : public ProgramFolder {
public:
    explicit FixedProgramFolder(QString path) : path_(std::move(path)) {}
    QString path() const override { return path_; }
private:
    QString path_;
};
