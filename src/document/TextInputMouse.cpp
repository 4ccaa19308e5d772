/*
 * Installs a filter, owned by the box, on the box's viewport. The filter clears any selection at
 * each left press before the viewport handles that press.
 */
#include "document/TextInputMouse.h"

#include <QEvent>
#include <QMouseEvent>
#include <QPlainTextEdit>
#include <QTextCursor>

namespace {

class PressDropsSelection : public QObject {
public:
    PressDropsSelection(QPlainTextEdit& box) : QObject(&box), box_(box) {}

protected:
    bool eventFilter(QObject* watched, QEvent* event) override
    {
        if (event->type() == QEvent::MouseButtonPress
            && static_cast<QMouseEvent*>(event)->button() == Qt::LeftButton) {
            QTextCursor cursor = box_.textCursor();
            if (cursor.hasSelection()) {
                cursor.clearSelection();
                box_.setTextCursor(cursor);
            }
        }
        // The press is never swallowed: the base filter returns false and the box goes on to place
        // its cursor.
        return QObject::eventFilter(watched, event);
    }

private:
    QPlainTextEdit& box_;
};

} // namespace

void selectTextOnlyByMouse(QPlainTextEdit& box)
{
    box.viewport()->installEventFilter(new PressDropsSelection(box));
}
