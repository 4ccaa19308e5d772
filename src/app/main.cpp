#include "shell/Startup.h"

#include <QApplication>

int main(int argc, char* argv[])
{
    // Every pointer move reaches the canvas: merged moves would cut the corners of a
    // fast stroke.
    QApplication::setAttribute(Qt::AA_CompressHighFrequencyEvents, false);
    QApplication app(argc, argv);
    return Main();
}
