/*
 * Each input step becomes one run of the xdotool program with its command words, and the run is
 * waited for. A run that does not finish within ten seconds, crashes or exits with a non-zero code
 * stops the whole test program through qFatal. The button functions pass xdotool the X button
 * number, and the key functions pass the text as given. activate passes the native id of the
 * widget's top-level window.
 */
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
    // The wait is at most 10000 ms. A timeout, a crash and a non-zero exit code are all treated
    // alike.
    if (!run.waitForFinished(10000) || run.exitStatus() != QProcess::NormalExit || run.exitCode() != 0)
        qFatal("DesktopInput: xdotool %s failed", qPrintable(arguments.join(QLatin1Char(' '))));
}

QString xButton(Qt::MouseButton button)
{
    // X numbers the buttons 1 for left, 2 for middle and 3 for right. Any other Qt button has no X
    // number here and ends the program.
    switch (button) {
    case Qt::LeftButton: return QStringLiteral("1");
    case Qt::MiddleButton: return QStringLiteral("2");
    case Qt::RightButton: return QStringLiteral("3");
    default: qFatal("DesktopInput: no X button for Qt button %d", int(button));
    }
}

} // namespace

namespace DesktopInput {

void moveTo(QPoint global)
{
    xdotool({QStringLiteral("mousemove"), QString::number(global.x()), QString::number(global.y())});
}

void press(Qt::MouseButton button)
{
    xdotool({QStringLiteral("mousedown"), xButton(button)});
}

void release(Qt::MouseButton button)
{
    xdotool({QStringLiteral("mouseup"), xButton(button)});
}

void pressLeft()
{
    press(Qt::LeftButton);
}

void releaseLeft()
{
    release(Qt::LeftButton);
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
    // winId gives the native id of the top-level window, which xdotool takes as a decimal number.
    xdotool({QStringLiteral("windowactivate"), QString::number(widget.window()->winId())});
}

} // namespace DesktopInput
