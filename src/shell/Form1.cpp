#include "shell/Form1.h"

#include <QPushButton>

Form1::Form1(QWidget* parent)
    : QWidget(parent, Qt::Window), Command1(new QPushButton(QStringLiteral("OK"), this))
{
    setObjectName(QStringLiteral("Form1"));
    setWindowTitle(QStringLiteral("Preferences"));
    setAttribute(Qt::WA_DeleteOnClose);
    resize(8445 / 15, 4455 / 15);
    Command1->setObjectName(QStringLiteral("Command1"));
    Command1->setGeometry(6960 / 15, 3840 / 15, 1335 / 15, 375 / 15);
    connect(Command1, &QPushButton::clicked, this, &QWidget::close);
}
