#pragma once

#include <QWidget>

class QPushButton;

// The Preferences window: a resizable window with only an OK button, which closes it.
// It blocks nothing and is deleted when it closes; it goes with its parent.
class Form1 : public QWidget {
    Q_OBJECT
public:
    explicit Form1(QWidget* parent);

    QPushButton* const Command1;
};
