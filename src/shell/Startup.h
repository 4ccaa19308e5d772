#pragma once

#include <QPoint>
#include <QSize>

class frmMain;
class frmSplash;

// Registration of extra control classes has no counterpart here: it always succeeds.
bool InitControlClasses();

// Where the 401 x 301 splash goes on a screen of the given pixel size: centred, each
// half-pixel rounded half to even.
QPoint SplashPosition(QSize screen);

// Runs start-up from the splash to the idle, maximised main window: shows the splash,
// builds the interface step by step while the splash tells what is loading, then
// closes the splash (it deletes itself), shows the main window and starts the hover polls.
void RunStartup(frmSplash& splash, frmMain& mainWindow);

// The program: builds the platform, the program state and the windows, runs start-up
// and the event loop, and returns the exit code. Needs a QApplication.
int Main();
