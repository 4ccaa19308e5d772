#pragma once

#include <QPlainTextEdit>

// The text tool's box on the canvas: a borderless editor without scroll bars that takes plain
// text only.
class TextInputEdit : public QPlainTextEdit {
    Q_OBJECT

public:
    explicit TextInputEdit(QWidget* parent = nullptr);

protected:
    // A paste or a drop brings the plain text of what it carries, line ends made the box's
    // own; one that carries no text brings nothing.
    bool canInsertFromMimeData(const QMimeData* source) const override;
    void insertFromMimeData(const QMimeData* source) override;
};
