#include "shell/LongOperation.h"

#include "shell/frmMain.h"
#include "widgets/SurfaceWidget.h"

#include <QCoreApplication>
#include <QEvent>

namespace {

constexpr int kEventInterval = 30; // ms between two runs of the pending events

bool isUserInput(QEvent::Type type)
{
    switch (type) {
    case QEvent::MouseButtonPress:
    case QEvent::MouseButtonRelease:
    case QEvent::MouseButtonDblClick:
    case QEvent::MouseMove:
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
    case QEvent::TabletMove:
    case QEvent::TabletRelease:
    case QEvent::NonClientAreaMouseButtonPress:
    case QEvent::NonClientAreaMouseButtonRelease:
    case QEvent::NonClientAreaMouseButtonDblClick:
        return true;
    default:
        return false;
    }
}

} // namespace

LongOperation::LongOperation(frmMain& main) : main_(main)
{
    main_.ProcessBg().show();
    main_.ProcessBar().resize(1, main_.ProcessBar().height());
    main_.ProcessBar().show();
    main_.beginLongOperation();
    QCoreApplication::instance()->installEventFilter(this);
    sinceEvents_.start();
}

LongOperation::~LongOperation()
{
    QCoreApplication::instance()->removeEventFilter(this);
    main_.endLongOperation();
    main_.ProcessBar().hide();
    main_.ProcessBg().hide();
}

void LongOperation::progress(int done, int total)
{
    if (sinceEvents_.elapsed() < kEventInterval || total <= 0)
        return;
    const qint64 width = qint64(main_.Process().ScaleWidth()) * done / total;
    main_.ProcessBar().resize(static_cast<int>(width), main_.ProcessBar().height());
    QCoreApplication::processEvents();
    sinceEvents_.restart();
}

bool LongOperation::eventFilter(QObject* watched, QEvent* event)
{
    if (isUserInput(event->type()))
        return true;
    return QObject::eventFilter(watched, event);
}
