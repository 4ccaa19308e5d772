#pragma once

// A program folder in a temporary directory and a main window started on it with
// fake fonts, recording what the splash showed.

#include "document/AppState.h"
#include "platform/FontCatalogue.h"
#include "platform/Platform.h"
#include "platform/ProgramFolder.h"
#include "shell/Startup.h"
#include "shell/frmMain.h"
#include "shell/frmSplash.h"
#include "widgets/InterfaceFont.h"

#include <QApplication>
#include <QDir>
#include <QFile>
#include <QPointer>
#include <QStringList>
#include <QTemporaryDir>
#include <QTest>

#include <memory>

class ListedFonts : public FontCatalogue {
public:
    QStringList names{QStringLiteral("Alpha Sans"), QStringLiteral("beta serif"), QStringLiteral("Gamma Mono")};
    QStringList families() const override { return names; }
};

class ProgramFiles {
public:
    QString path() const { return dir_.path(); }

    void addFilter(const QString& name, bool executable = true)
    {
        QDir(dir_.path()).mkpath(QStringLiteral("filters"));
        QFile file(dir_.filePath(QStringLiteral("filters/") + name));
        QVERIFY(file.open(QIODevice::WriteOnly));
        file.write("#!/bin/sh\nexit 0\n");
        file.close();
        QFile::Permissions permissions = QFile::ReadOwner | QFile::WriteOwner;
        if (executable)
            permissions |= QFile::ExeOwner;
        file.setPermissions(permissions);
    }

    void writeSwatches(const QByteArray& bytes, const QString& name = QStringLiteral("Default.swt"))
    {
        QDir(dir_.path()).mkpath(QStringLiteral("swatches"));
        QFile file(dir_.filePath(QStringLiteral("swatches/") + name));
        QVERIFY(file.open(QIODevice::WriteOnly));
        file.write(bytes);
    }

private:
    QTemporaryDir dir_;
};

class StartedShell {
public:
    explicit StartedShell(const QString& programFolder) : folder_(programFolder)
    {
        QApplication::setFont(interfaceFont());
        platform_.programFolder = &folder_;
        platform_.fonts = &fonts;
        main = std::make_unique<frmMain>(state, platform_);
        QObject::connect(main.get(), &frmMain::programEnded, [this] { ++programEnds; });
    }

    void start()
    {
        auto* window = new frmSplash;
        splash = window;
        QObject::connect(window, &frmSplash::statusShown, [this, window](const QString& text) {
            statuses << text;
            splashPositions << window->pos();
        });
        RunStartup(*window, *main);
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    }

    ListedFonts fonts;
    AppState state;
    std::unique_ptr<frmMain> main;
    QPointer<frmSplash> splash;
    QStringList statuses;
    QList<QPoint> splashPositions;
    int programEnds = 0;

private:
    FixedProgramFolder folder_;
    Platform platform_;
};
