#pragma once

#include <functional>

class QCursor;

// What the tool options do to the active document. The main window connects each hook
// to its document area; a hook does nothing when no document is open, and an unset hook
// is not called.
struct DocumentHooks {
    // Selecting a tool: the canvas shows the cursor, or the default pointer when null.
    std::function<void(const QCursor* cursor)> setCanvasCursor;
    // Selecting any tool but the text tool: the text box is emptied and hidden and its
    // measuring label reads "M".
    std::function<void()> clearTextBox;
    // The text size slider moved: the image takes the size in points, the text box and
    // its measuring label the size scaled by the zoom, and the box takes the label's size.
    std::function<void(double size)> setTextSize;
};
