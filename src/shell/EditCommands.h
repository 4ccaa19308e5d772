#pragma once

class QMdiArea;

// The Edit menu's commands; each acts on the document area's current window and does
// nothing when there is none.
class EditCommands {
public:
    explicit EditCommands(QMdiArea& area) : area_(area) {}

    // Brings back the state before the last undo snapshot; a second Undo redoes.
    void Undo();

private:
    QMdiArea& area_;
};
