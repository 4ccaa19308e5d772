#include "platform/QtFileDialogs.h"

#include <QAbstractItemView>
#include <QApplication>
#include <QCompleter>
#include <QDir>
#include <QFileDialog>
#include <QFileInfo>
#include <QItemSelectionModel>
#include <QLineEdit>
#include <QMessageBox>

// Qt's dialog, made once and shown for each call; in save mode it takes no path whose
// folder is not there.
class KeptFileDialog : public QFileDialog {
public:
    KeptFileDialog()
    {
        setOption(DontUseNativeDialog); // which makes the dialog's own widgets
        completer_ = nameField().completer();
        nameField().setCompleter(nullptr); // while the dialog is not shown, see choose()
    }

    // Shows the dialog as if new and returns the path chosen, empty when the user cancelled.
    // Open picks an existing file only; save confirms overwriting and adds no extension.
    QString choose(AcceptMode mode, const QString& title, const QList<FileFilter>& filters, const QString& folder)
    {
        setAcceptMode(mode);
        setFileMode(mode == AcceptOpen ? ExistingFile : AnyFile);
        setWindowTitle(title);
        const QStringList names = ::nameFilters(filters);
        setNameFilters(names);
        if (!names.isEmpty())
            selectNameFilter(names.first());
        setDirectory(folder);
        forgetTheLastChoice();

        // A child of the window the user works in, so that it opens over it; no window's end
        // between calls can take it along. The name field completes only while the dialog is
        // shown: a folder's listing that comes in after the dialog took a name would open the
        // completions left from the typing over whatever window is then in front.
        setParent(activeWindowElsewhere(), windowFlags());
        nameField().setCompleter(completer_);
        const int result = exec();
        nameField().setCompleter(nullptr);
        setParent(nullptr, windowFlags());
        return result == Accepted ? selectedFiles().value(0) : QString();
    }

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

private:
    // The active window unless it is this dialog or one of its own, which stay active where
    // no other window took over since they closed.
    QWidget* activeWindowElsewhere() const
    {
        QWidget* active = QApplication::activeWindow();
        for (const QWidget* window = active; window != nullptr; window = window->parentWidget())
            if (window == this)
                return nullptr;
        return active;
    }

    // The file picked or typed last time, which setDirectory keeps when the folder is the one
    // shown already. The name goes first: the dialog selects what the name field names. The
    // list and the detail view share their selection.
    void forgetTheLastChoice()
    {
        nameField().clear();
        findChild<QAbstractItemView*>(QStringLiteral("listView"))->selectionModel()->clear();
    }

    QLineEdit& nameField() const { return *findChild<QLineEdit*>(QStringLiteral("fileNameEdit")); }

    QCompleter* completer_ = nullptr; // the name field's, which the dialog owns
};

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

QtFileDialogs::QtFileDialogs() : dialog_(std::make_unique<KeptFileDialog>()) {}

QtFileDialogs::~QtFileDialogs() = default;

QString QtFileDialogs::openFile(const QString& title, const QList<FileFilter>& filters, const QString& folder)
{
    return dialog_->choose(QFileDialog::AcceptOpen, title, filters, folder);
}

QString QtFileDialogs::saveFile(const QString& title, const QList<FileFilter>& filters, const QString& folder)
{
    return dialog_->choose(QFileDialog::AcceptSave, title, filters, folder);
}
