#include "DesktopInput.h"

#include <QProcess>
#include <QStringList>
#include <QWidget>

namespace {

void xdotool(const QStringList& arguments)
{
    QProcess run;
    run.setProcessChannelMode(QProcess::ForwardedChannels);
    run.start(QStringLiteral("xdotool"), arguments);
    if (!run.waitForFinished(10000) || run.exitStatus() != QProcess::NormalExit || run.exitCode() != 0)
        qFatal("DesktopInput: xdotool %s failed", qPrintable(arguments.join(QLatin1Char(' '))));
}

} // namespace

namespace DesktopInput {

void moveTo(QPoint global)
{
    xdotool({QStringLiteral("mousemove"), QString::number(global.x()), QString::number(global.y())});
}

void pressLeft()
{
    xdotool({QStringLiteral("mousedown"), QStringLiteral("1")});
}

void releaseLeft()
{
    xdotool({QStringLiteral("mouseup"), QStringLiteral("1")});
}

void keys(const QString& names)
{
    xdotool({QStringLiteral("key"), names});
}

void type(const QString& text)
{
    xdotool({QStringLiteral("type"), text});
}

void activate(const QWidget& widget)
{
    xdotool({QStringLiteral("windowactivate"), QString::number(widget.window()->winId())});
}

} // namespace DesktopInput
