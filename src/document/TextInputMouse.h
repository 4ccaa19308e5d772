#pragma once

class QPlainTextEdit;

// The text box selects with the mouse but never hands its text to drag and drop: a left
// press on selected text lets the selection go and starts a new one there. A box is as
// small as its text, so such a drag leaves it at once; the box's own scrolling then takes
// the button as still held after the drop, and every tick of it started another drag that
// took every click that followed.
void selectTextOnlyByMouse(QPlainTextEdit& box);
