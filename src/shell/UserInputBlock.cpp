/*
 * Swallows user input across the whole application while an instance lives, filtering events for
 * every object from construction to destruction. An input event is dropped unless its receiver
 * belongs to the let-through window or to the active modal window.
 */
#include "shell/UserInputBlock.h"

#include <QApplication>
#include <QEvent>
#include <QWidget>
#include <QWindow>

namespace {

// Whether the event's receiver, a widget or the window system's window under it, belongs
// to the top-level `window`.
bool belongsTo(const QObject* receiver, const QWidget* window)
{
    if (!window)
        return false;
    if (const auto* widget = qobject_cast<const QWidget*>(receiver))
        return widget->window() == window;
    return receiver == window->windowHandle();
}

} // namespace

UserInputBlock::UserInputBlock()
{
    QCoreApplication::instance()->installEventFilter(this);
}

UserInputBlock::~UserInputBlock()
{
    QCoreApplication::instance()->removeEventFilter(this);
}

void UserInputBlock::letThrough(QWidget* window)
{
    letThrough_ = window;
}

bool UserInputBlock::eventFilter(QObject* watched, QEvent* event)
{
    switch (event->type()) {
    case QEvent::MouseButtonPress:
    case QEvent::MouseButtonRelease:
    case QEvent::MouseButtonDblClick:
    case QEvent::MouseMove:
    case QEvent::NonClientAreaMouseButtonPress:
    case QEvent::NonClientAreaMouseButtonRelease:
    case QEvent::NonClientAreaMouseButtonDblClick:
    case QEvent::Wheel:
    case QEvent::KeyPress:
    case QEvent::KeyRelease:
    case QEvent::ShortcutOverride:
    case QEvent::Shortcut:
    case QEvent::ContextMenu:
    case QEvent::TouchBegin:
    case QEvent::TouchUpdate:
    case QEvent::TouchEnd:
    case QEvent::TabletPress:
    case QEvent::TabletRelease:
    case QEvent::TabletMove:
        // Returning true drops the event; a null let-through window, or no modal widget, matches
        // nothing.
        return !belongsTo(watched, letThrough_) && !belongsTo(watched, QApplication::activeModalWidget());
    default:
        return QObject::eventFilter(watched, event);
    }
}
