#include "platform/QtFileDialogs.h"

#include <QApplication>
#include <QDir>
#include <QFileDialog>
#include <QFileInfo>
#include <QMessageBox>

namespace {

// Qt's dialog; in save mode it takes no path whose folder is not there.
class FileDialog : public QFileDialog {
public:
    using QFileDialog::QFileDialog;

protected:
    void accept() override
    {
        if (acceptMode() == AcceptSave) {
            const QFileInfo chosen(selectedFiles().value(0));
            const QString folder = chosen.absolutePath();
            if (!chosen.filePath().isEmpty() && !chosen.isDir() && !QFileInfo(folder).isDir()) {
                QMessageBox::warning(this, windowTitle(),
                                     QStringLiteral("The folder %1 does not exist.\nChoose a folder that does.")
                                         .arg(QDir::toNativeSeparators(folder)));
                return;
            }
        }
        QFileDialog::accept();
    }
};

// Runs the dialog, opening in folder.
QString runDialog(QFileDialog::AcceptMode mode, const QString& title, const QList<FileFilter>& filters,
                  const QString& folder)
{
    FileDialog dialog(QApplication::activeWindow(), title, folder);
    dialog.setOption(QFileDialog::DontUseNativeDialog);
    dialog.setAcceptMode(mode);
    dialog.setFileMode(mode == QFileDialog::AcceptOpen ? QFileDialog::ExistingFile : QFileDialog::AnyFile);
    const QStringList names = nameFilters(filters);
    dialog.setNameFilters(names);
    if (!names.isEmpty())
        dialog.selectNameFilter(names.first());
    if (dialog.exec() != QDialog::Accepted)
        return QString();
    return dialog.selectedFiles().value(0);
}

} // namespace

QStringList nameFilters(const QList<FileFilter>& filters)
{
    QStringList result;
    for (const FileFilter& filter : filters) {
        QStringList patterns = filter.patterns.split(QLatin1Char(';'), Qt::SkipEmptyParts);
        for (QString& pattern : patterns) {
            pattern = pattern.trimmed();
            if (pattern == QLatin1String("*.*"))
                pattern = QStringLiteral("*");
        }
        result << QStringLiteral("%1 (%2)").arg(filter.name, patterns.join(QLatin1Char(' ')));
    }
    return result;
}

QString QtFileDialogs::openFile(const QString& title, const QList<FileFilter>& filters, const QString& folder)
{
    return runDialog(QFileDialog::AcceptOpen, title, filters, folder);
}

QString QtFileDialogs::saveFile(const QString& title, const QList<FileFilter>& filters, const QString& folder)
{
    // Overwriting is confirmed by default and no default suffix is set.
    return runDialog(QFileDialog::AcceptSave, title, filters, folder);
}
