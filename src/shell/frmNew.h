#pragma once

#include <QDialog>

#include <functional>
#include <optional>

class Prompts;
class QLineEdit;
class QRadioButton;

// What the New Image dialog asks for.
struct NewImageRequest {
    enum Background { White = 0, Foreground = 1, BackgroundColour = 2 };
    QString name;
    int width = 0;
    int height = 0;
    Background background = White;
};

// A width or height typed into the dialog: a whole number from 1 to 32000, blanks
// around it allowed; nothing for anything else.
std::optional<int> parseImageSide(const QString& text);

// The size typed into a dialog's width and height fields when it is one a picture may
// have; otherwise a warning titled `title` says what is allowed and nothing is returned.
std::optional<QSize> readImageSize(Prompts& prompts, const QString& title, const QString& widthText,
                                   const QString& heightText);

// The New Image dialog. Made once and then only hidden, so the sizes and the background
// choice stay for the whole run; the name starts as "Untitled" and the dialog stands in
// the middle of the screen at every opening. It is window-modal over its parent. OK with
// valid sizes hides it and hands the request on; with invalid ones a message says so and
// it stays open. Cancel, Escape and the close box hide it and make nothing.
class frmNew : public QDialog {
    Q_OBJECT
public:
    frmNew(Prompts& prompts, QWidget* parent);

    // Shows the dialog without blocking; `create` gets the request after a valid OK.
    void start(std::function<void(const NewImageRequest&)> create);

    QLineEdit* const txtName;
    QLineEdit* const txtWidth;
    QLineEdit* const txtHeight;
    QRadioButton* const Option1[3]; // White, Foreground, Background

    void accept() override;

private:
    void moveToScreenCentre();

    Prompts& prompts_;
    std::function<void(const NewImageRequest&)> create_;
};
