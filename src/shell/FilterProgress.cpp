/*
 * Gives the user a way to stop a running filter while the main window is blocked. The constructor
 * blocks the main window's input except for this dialog, watches every application event for
 * Escape, sets a busy pointer and schedules the dialog to appear after ShowDelayMs. The destructor
 * undoes these steps in reverse order, so the object must live exactly as long as the run. Stop,
 * Escape, reject and the close box all lead to Stop, which acts once; CloseRequested adds a
 * question and sets the closeWanted flag.
 */
#include "shell/FilterProgress.h"

#include "platform/Processes.h"
#include "platform/Prompts.h"
#include "shell/Filters.h"
#include "shell/frmMain.h"

#include <QApplication>
#include <QCloseEvent>
#include <QKeyEvent>
#include <QLabel>
#include <QPushButton>
#include <QTimer>
#include <QVBoxLayout>

FilterProgress::FilterProgress(frmMain& main, const QString& caption)
    : QDialog(&main),
      lblRunning(new QLabel(this)),
      cmdStop(new QPushButton(QStringLiteral("Stop"), this)),
      main_(main),
      caption_(caption)
{
    setObjectName(QStringLiteral("FilterProgress"));
    setWindowTitle(FiltersTitle);
    lblRunning->setObjectName(QStringLiteral("lblRunning"));
    lblRunning->setText(QStringLiteral("Running the filter \"%1\"...").arg(caption_));
    cmdStop->setObjectName(QStringLiteral("cmdStop"));
    cmdStop->setDefault(true);
    connect(cmdStop, &QPushButton::clicked, this, &FilterProgress::Stop);
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(lblRunning);
    layout->addWidget(cmdStop, 0, Qt::AlignHCenter);
    // At least 260 pixels wide, however short the caption.
    setFixedSize(sizeHint().expandedTo(QSize(260, 0)));

    // Input for this window gets through the main window's block, and Escape anywhere is
    // seen here first (the filter installed last runs first).
    main_.beginLongOperation(this);
    qApp->installEventFilter(this);
    QApplication::setOverrideCursor(Qt::BusyCursor);

    // Because the timer is tied to this object, the delayed show never happens if the run ends
    // within half a second and the dialog is destroyed.
    QTimer::singleShot(ShowDelayMs, this, [this] {
        show();
        raise();
        activateWindow();
    });
}

FilterProgress::~FilterProgress()
{
    QApplication::restoreOverrideCursor();
    qApp->removeEventFilter(this);
    main_.endLongOperation();
}

void FilterProgress::Stop()
{
    // Repeated clicks or Escapes ask the process to stop only once.
    if (stopping_)
        return;
    stopping_ = true;
    lblRunning->setText(QStringLiteral("Stopping the filter \"%1\"...").arg(caption_));
    cmdStop->setEnabled(false);
    main_.platform().processes->stop();
}

void FilterProgress::CloseRequested()
{
    // Once a stop is under way the question is skipped, and only the wish to close is recorded.
    if (!stopping_) {
        const PromptAnswer answer = main_.platform().prompts->askYesNoWarning(
            FiltersTitle,
            QStringLiteral("The filter \"%1\" is still running.\n\nStop it and close?").arg(caption_));
        if (answer != PromptAnswer::Yes)
            return;
    }
    closeWanted_ = true;
    Stop();
}

// A reject stops the filter rather than hiding the dialog, which stays until the run is over.
void FilterProgress::reject()
{
    Stop();
}

void FilterProgress::closeEvent(QCloseEvent* event)
{
    event->ignore(); // the window goes when the run is over
    Stop();
}

bool FilterProgress::eventFilter(QObject* watched, QEvent* event)
{
    // A question asked meanwhile takes its own Escape.
    if (event->type() == QEvent::KeyPress && static_cast<QKeyEvent*>(event)->key() == Qt::Key_Escape
        && !QApplication::activeModalWidget()) {
        Stop();
        return true;
    }
    return QDialog::eventFilter(watched, event);
}
