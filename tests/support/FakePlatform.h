#pragma once

#include "platform/Clipboard.h"
#include "platform/FileDialogs.h"
#include "platform/FontCatalogue.h"
#include "platform/Platform.h"
#include "platform/Pointer.h"
#include "platform/Processes.h"
#include "platform/QtProcesses.h"
#include "platform/ProgramFolder.h"
#include "platform/Prompts.h"
#include "platform/UrlOpener.h"

#include <QByteArray>
#include <QImage>
#include <QList>
#include <QPoint>
#include <QTemporaryDir>

#include <functional>

// Scriptable stand-ins for the host-system services. Each records what it was asked;
// the ones that answer take their answers from a queue the test fills beforehand.
// Asking one whose queue is empty stops the test program with a message (qFatal):
// a test must say what the user answers.

class FakePrompts : public Prompts {
public:
    enum class Kind { YesNoWarning, YesNoError, OkWarning, Error };
    struct Call {
        Kind kind;
        QString title;
        QString text;
    };

    QList<PromptAnswer> answers; // for the Yes/No questions, first answer first
    QList<Call> calls;           // every prompt shown, in order
    Prompts* real = nullptr;     // when set, the Yes/No questions go to it (real message boxes)
    std::function<void(const Call&)> shown; // runs as each prompt shows, before it is answered

    PromptAnswer askYesNoWarning(const QString& title, const QString& text) override;
    PromptAnswer askYesNoError(const QString& title, const QString& text) override;
    void showOkWarning(const QString& title, const QString& text) override;
    void showError(const QString& title, const QString& text) override;

private:
    PromptAnswer answer(Kind kind, const QString& title, const QString& text);
};

class FakeFileDialogs : public FileDialogs {
public:
    struct Call {
        bool save;
        QString title;
        QList<FileFilter> filters;
        QString folder; // where the dialog opened
    };

    QStringList answers; // paths, "" for Cancel
    QList<Call> calls;

    QString openFile(const QString& title, const QList<FileFilter>& filters, const QString& folder) override;
    QString saveFile(const QString& title, const QList<FileFilter>& filters, const QString& folder) override;

private:
    QString answer(const Call& call);
};

class FakeClipboard : public Clipboard {
public:
    QImage content; // a test standing for another program sets it and emits changed()
    // What reading the content gives when it is not read: it cannot be, or there is no memory.
    ClipboardBitmap::Outcome failing = ClipboardBitmap::Read;

    void clear() override
    {
        content = QImage();
        emit changed();
    }
    void setBitmap(const QImage& image) override
    {
        content = image;
        emit changed();
    }
    ClipboardBitmap bitmap() const override
    {
        if (failing != ClipboardBitmap::Read)
            return {failing, QImage()};
        return {content.isNull() ? ClipboardBitmap::None : ClipboardBitmap::Read, content};
    }
    bool hasBitmap() const override { return !content.isNull(); }
};

// Records every run and every stop; by default runs the program for real (QtProcesses)
// and stops it for real, or hands the run to a test's own function.
class FakeProcesses : public Processes {
public:
    struct Call {
        QString program;
        QStringList arguments;
    };
    using Runner = std::function<ProcessOutcome(const QString& program, const QStringList& arguments)>;

    Runner runner; // empty: run for real
    QList<Call> calls;
    int stops = 0; // calls of stop()

    ProcessOutcome runAndWait(const QString& program, const QStringList& arguments) override;
    void stop() override;

private:
    QtProcesses real_;
};

class FakeFonts : public FontCatalogue {
public:
    QStringList names; // returned as given
    QStringList families() const override { return names; }
};

class FakePointer : public Pointer {
public:
    QPoint position;
    QPoint globalPosition() const override { return position; }
};

// Records every address it is handed; answers whether a browser started.
class FakeUrlOpener : public UrlOpener {
public:
    bool starts = true;
    QList<QUrl> opened;
    bool open(const QUrl& address) override
    {
        opened.append(address);
        return starts;
    }
};

// All the fakes together, with a temporary program folder of the test's own.
class FakePlatform {
public:
    FakePlatform();
    FakePlatform(const FakePlatform&) = delete;
    FakePlatform& operator=(const FakePlatform&) = delete;

    Platform platform();

    // The program folder's path and helpers to fill it; paths are relative to it.
    QString folder() const;
    QString makeFolder(const QString& relativePath);
    QString makeFile(const QString& relativePath, const QByteArray& content = QByteArray());
    // A shell script the owner may run (a fake filter program, for instance).
    QString makeScript(const QString& relativePath, const QByteArray& script);

    FakePrompts prompts;
    FakeFileDialogs fileDialogs;
    FakeClipboard clipboard;
    FakeProcesses processes;
    FakeFonts fonts;
    FakePointer pointer;
    FakeUrlOpener urlOpener;

private:
    QTemporaryDir folder_; // made before programFolder, which points into it

public:
    FixedProgramFolder programFolder;
};
