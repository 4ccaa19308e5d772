/*
 * Shows the main window's progress bar and blocks its input for as long as a LongOperation object
 * lives. progress widens the bar and lets pending events run, at most once every 30 ms.
 */
#include "shell/LongOperation.h"

#include "shell/frmMain.h"
#include "widgets/SurfaceWidget.h"

#include <QCoreApplication>

namespace {
constexpr int kEventInterval = 30; // ms between two runs of the pending events
}

LongOperation::LongOperation(frmMain& main) : main_(main)
{
    main_.ProcessBg().show();
    main_.ProcessBar().resize(1, main_.ProcessBar().height());
    main_.ProcessBar().show();
    main_.beginLongOperation();
    sinceEvents_.start();
}

LongOperation::~LongOperation()
{
    main_.endLongOperation();
    main_.ProcessBar().hide();
    main_.ProcessBg().hide();
}

void LongOperation::progress(int done, int total)
{
    if (sinceEvents_.elapsed() < kEventInterval || total <= 0)
        return;
    // Computed in 64 bits so that scale width times rows cannot overflow; a 400-wide scale at 150
    // of 600 gives 100.
    const qint64 width = qint64(main_.Process().ScaleWidth()) * done / total;
    main_.ProcessBar().resize(static_cast<int>(width), main_.ProcessBar().height());
    QCoreApplication::processEvents();
    sinceEvents_.restart();
}
