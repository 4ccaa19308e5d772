#pragma once

#include <QDialog>

class QLabel;
class QPushButton;

// The About window: the program's artwork, its name and version and two legal notices.
// Window-modal over its parent, which takes no input while it is up; made anew at each
// opening and deleted when it closes. OK, Enter, Escape and the close box all end in
// done(), which gives the parent the focus back.
class frmAbout : public QDialog {
    Q_OBJECT
public:
    explicit frmAbout(QWidget* parent);

    QLabel* const Picture1;
    QLabel* const lblVersion;
    QLabel* const lblLegal[2];
    QPushButton* const Command1;

    void done(int result) override;
};
