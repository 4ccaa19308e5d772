#pragma once

// A started program whose start-up has nothing to warn about, and helpers to read the
// hand-drawn looks and to drag the slider's block.

#include "../shell/ShellFixture.h"

#include "document/PaintCanvas.h"
#include "document/frmPaint.h"
#include "shell/FileCommands.h"
#include "widgets/SurfaceWidget.h"

#include <QCoreApplication>
#include <QMouseEvent>

#include <memory>

inline std::unique_ptr<StartedShell> startShell()
{
    auto shell = std::make_unique<StartedShell>();
    shell->addFilter(QStringLiteral("x.exe"));
    shell->writeSwatches("\r\n");
    shell->start();
    return shell;
}

// A new 40 x 30 image document, made the active one.
inline frmPaint& openDocument(StartedShell& shell)
{
    return *shell.main->files().createDocument(QStringLiteral("Picture"), Surface(40, 30), QString());
}

inline ColorValue pixelOf(const SurfaceWidget& widget, int x, int y)
{
    return widget.surface().GetPixel(x, y);
}

inline ColorValue resolved(ColorValue systemColor)
{
    return resolveSystemColor(systemColor);
}

// The top-left pixel tells the looks apart: face when flat, highlight when raised or up,
// shadow when pressed or down.
inline ColorValue cornerOf(const SurfaceWidget& button)
{
    return pixelOf(button, 0, 0);
}

// Sends a mouse event to the widget at a point in its own pixels, as the window system
// does while `buttons` are held.
inline void sendMouse(QWidget& widget, QEvent::Type type, QPointF at, Qt::MouseButton button,
                      Qt::MouseButtons buttons)
{
    QMouseEvent event(type, at, widget.mapToGlobal(at), button, buttons, Qt::NoModifier);
    QCoreApplication::sendEvent(&widget, &event);
}
