#pragma once

// Qt's painter and picture conversions share large jobs out to the threads of Qt's global
// thread pool, which starts them when they are first needed and lets them go after half a
// minute of rest. A thread that cannot be started then (its stack finds no memory) leaves the
// job waiting for it for ever: the program stops in the middle of a repaint. So the pool's
// threads are started once, while the program starts, and kept: later jobs never need a new
// thread.
void keepDrawingThreads();
