#pragma once

// A main window on a fake platform with a program folder of its own, started the way
// the program starts, recording what the splash showed.

#include "FakePlatform.h"

#include "document/AppState.h"
#include "shell/Startup.h"
#include "shell/frmMain.h"
#include "shell/frmSplash.h"
#include "widgets/InterfaceFont.h"

#include <QApplication>
#include <QPointer>
#include <QStringList>

#include <functional>
#include <memory>

class StartedShell {
public:
    StartedShell()
    {
        QApplication::setFont(interfaceFont());
        fake.fonts.names = {QStringLiteral("Alpha Sans"), QStringLiteral("beta serif"), QStringLiteral("Gamma Mono")};
        main = std::make_unique<frmMain>(state, fake.platform());
        QObject::connect(main.get(), &frmMain::programEnded, [this] { ++programEnds; });
    }

    void addFilter(const QString& name) { fake.makeScript(QStringLiteral("filters/") + name, "#!/bin/sh\nexit 0\n"); }
    void writeSwatches(const QByteArray& bytes) { fake.makeFile(QStringLiteral("swatches/Default.swt"), bytes); }

    void start()
    {
        auto* window = new frmSplash;
        splash = window;
        QObject::connect(window, &frmSplash::statusShown, [this, window](const QString& text) {
            statuses << text;
            splashPositions << window->pos();
            if (onStatus)
                onStatus(text);
        });
        RunStartup(*window, *main);
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    }

    FakePlatform fake;
    AppState state;
    std::unique_ptr<frmMain> main;
    QPointer<frmSplash> splash;
    QStringList statuses;
    QList<QPoint> splashPositions;
    int programEnds = 0;
    // Runs while the splash shows each status text.
    std::function<void(const QString&)> onStatus;
};

// Started with an empty filters folder and one swatch.
struct ReadyShell : StartedShell {
    ReadyShell()
    {
        fake.makeFolder(QStringLiteral("filters"));
        writeSwatches("255 Red\r\n");
        start();
    }
    frmMain& window() { return *main; }
};
