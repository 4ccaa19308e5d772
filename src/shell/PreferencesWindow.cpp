#include "shell/PreferencesWindow.h"

#include "widgets/DialogTwips.h"

#include <QPushButton>

PreferencesWindow::PreferencesWindow(QWidget* parent)
    : QDialog(parent), Command1(new QPushButton(QStringLiteral("OK"), this))
{
    setObjectName(QStringLiteral("Form1"));
    setWindowTitle(QStringLiteral("Preferences"));
    setAttribute(Qt::WA_DeleteOnClose);
    resize(twipsSize(8445, 4455));
    Command1->setObjectName(QStringLiteral("Command1"));
    Command1->setGeometry(twips(6960, 3840, 1335, 375));
    Command1->setDefault(true);
    connect(Command1, &QPushButton::clicked, this, &QDialog::accept);
    okFromCorner_ = QPoint(width(), height()) - Command1->pos();
    // No smaller than OK with the margins it keeps to the right and below, on all sides.
    setMinimumSize(2 * okFromCorner_.x() - Command1->width(), 2 * okFromCorner_.y() - Command1->height());
}

// A dialog is put in the middle of its parent on showing; this one is left to the
// window manager, like any window the user opens beside the main window.
void PreferencesWindow::showEvent(QShowEvent* event)
{
    QWidget::showEvent(event);
}

void PreferencesWindow::resizeEvent(QResizeEvent* event)
{
    QDialog::resizeEvent(event);
    Command1->move(QPoint(width(), height()) - okFromCorner_);
}
