/*
 * A small window titled Preferences whose only control, an OK button, closes it and so deletes it.
 */
#include "shell/Form1.h"

#include "widgets/DialogTwips.h"

#include <QPushButton>

Form1::Form1(QWidget* parent)
    : QWidget(parent, Qt::Window), Command1(new QPushButton(QStringLiteral("OK"), this))
{
    setObjectName(QStringLiteral("Form1"));
    setWindowTitle(QStringLiteral("Preferences"));
    setAttribute(Qt::WA_DeleteOnClose);
    // The window size and the button's place go through twipsSize and twips.
    resize(twipsSize(8445, 4455));
    Command1->setObjectName(QStringLiteral("Command1"));
    Command1->setGeometry(twips(6960, 3840, 1335, 375));
    connect(Command1, &QPushButton::clicked, this, &QWidget::close);
}
