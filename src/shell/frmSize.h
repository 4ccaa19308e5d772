#pragma once

#include <QDialog>
#include <QPointer>

#include <optional>

class Prompts;
class QCheckBox;
class QLabel;
class QLineEdit;
class QPushButton;
class frmPaint;

// The side that keeps the proportions of an image `from` x `to` when the other side is the
// number in `text` (rounded half to even; empty counts as 0): that number / from * to,
// rounded half to even. Nothing when the text is not a number, the number or the answer
// lies outside -32768..32767, or `from` is not positive.
std::optional<int> proportionalSide(const QString& text, int from, int to);

// The Image Size dialog. Made once and then only hidden, so Constrain Proportions keeps its
// state for the whole run; the fields show the image's size at every opening. Window-modal
// over its parent. OK with a valid size resizes the image and closes; with an invalid size,
// or one there is no memory for, a message says so and it stays open. Cancel, Escape and
// the close box close it and change nothing.
class frmSize : public QDialog {
    Q_OBJECT
public:
    frmSize(Prompts& prompts, QWidget* parent);

    // Shows the dialog without blocking, for the image of `window`.
    void start(frmPaint& window);

    QLineEdit* const txtWidth;
    QLineEdit* const txtHeight;
    QLabel* const Constrain; // the chain, shown while the proportions are held
    QCheckBox* const Check1;

    void accept() override;
    // Every way of closing ends here: hidden, and the main window takes the focus back.
    void done(int result) override;

private:
    void Check1_Click();
    void txtWidth_KeyUp();
    void txtHeight_KeyUp();
    // The active image's width and height now.
    QSize imageSize() const;

    Prompts& prompts_;
    QPointer<frmPaint> window_;
};
