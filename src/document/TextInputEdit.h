#pragma once

#include <QTextEdit>

class TextLineLayout;

// The text tool's box on the canvas: a borderless editor without scroll bars that takes plain
// text only and lays its lines out where the image prints them.
class TextInputEdit : public QTextEdit {
    Q_OBJECT

public:
    explicit TextInputEdit(QWidget* parent = nullptr);

    // Lines `pitch` pixels apart, each with its baseline `baseline` pixels under its top.
    void setLineGrid(int pitch, int baseline);
    // The height its lines take, down to the last line's lowest pixel.
    int contentHeight() const;

protected:
    // Every press on the box is the box's own: the canvas under it never takes one whose
    // release the box keeps (the right button's context menu, the middle button's paste).
    // A left press on selected text lets the selection go first, so a drag over it selects
    // anew: the box never hands its text to drag and drop. The box is as small as its text,
    // so such a drag leaves it at once, and after the drop the editor's own scrolling took
    // the button as still held and started a new drag at every tick, taking every click.
    void mousePressEvent(QMouseEvent* event) override;
    // A paste or a drop brings the plain text of what it carries, line ends made the box's
    // own; one that carries no text brings nothing.
    bool canInsertFromMimeData(const QMimeData* source) const override;
    void insertFromMimeData(const QMimeData* source) override;

private:
    TextLineLayout* lines_;
};
