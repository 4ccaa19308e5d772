/*
 * Polls the application's active modal widget on a timer owned by the application, hands the first
 * visible one to the callback once, then stops and discards the timer.
 */
#include "ModalDriver.h"

#include <QApplication>
#include <QTimer>
#include <QWidget>

void whenModalOpens(std::function<void(QWidget*)> act)
{
    constexpr int IntervalMs = 10;
    constexpr int Attempts = 1000;
    auto* timer = new QTimer(qApp);
    timer->setInterval(IntervalMs);
    int attempts = 0;
    QObject::connect(timer, &QTimer::timeout, timer, [timer, attempts, act = std::move(act)]() mutable {
        QWidget* modal = QApplication::activeModalWidget();
        if (modal != nullptr && modal->isVisible()) {
            timer->stop();
            // deleteLater rather than delete, because this lambda is still running inside the
            // timer's own timeout signal.
            timer->deleteLater();
            act(modal);
            return;
        }
        if (++attempts > Attempts)
            qFatal("whenModalOpens: no modal dialog appeared");
    });
    timer->start();
}
