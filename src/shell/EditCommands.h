#pragma once

class Prompts;
class QMdiArea;

// The Edit menu's commands; each acts on the document area's current window and does
// nothing when there is none.
class EditCommands {
public:
    EditCommands(QMdiArea& area, Prompts& prompts) : area_(area), prompts_(prompts) {}

    // Brings back the state before the last undo snapshot; a second Undo redoes. When the
    // snapshot could not be kept for want of memory, or the memory to bring it back cannot
    // be had, the user is told and nothing changes.
    void Undo();

private:
    QMdiArea& area_;
    Prompts& prompts_;
};
