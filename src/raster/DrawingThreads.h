#pragma once

// Qt's painter and picture conversions share large jobs out to the threads of Qt's global
// thread pool, which starts them when they are first needed and lets them go after half a
// minute of rest. A thread that cannot be started then (its stack finds no memory) leaves the
// job waiting for it for ever: the program stops in the middle of a repaint. So the pool's
// threads are started once, while the program starts, and kept: later jobs never need a new
// thread. Returns false when some could not be started: the pool counts each of those as busy
// for ever, so later jobs are shared out among the threads that did start (the pool's
// maximum stays as it is: lowered, it would leave no room for those), but the pool's end,
// when the program ends, would wait for them for ever.
bool keepDrawingThreads();

// Ends the program at once with `code`, after writing out what waits in the standard
// streams, without waiting for the pool's threads: for a program whose drawing threads did
// not all start, once nothing is left to do.
[[noreturn]] void endWithoutWaitingForDrawingThreads(int code);
