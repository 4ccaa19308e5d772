#include "platform/QtPrompts.h"

#include <QApplication>
#include <QMessageBox>
#include <QPushButton>

namespace {

PromptAnswer askYesNo(QMessageBox::Icon icon, const QString& title, const QString& text,
                      QMessageBox::StandardButton byDefault)
{
    QMessageBox box(icon, title, text, QMessageBox::Yes | QMessageBox::No, QApplication::activeWindow());
    box.setDefaultButton(byDefault);
    // A message box makes its only "No" the answer to Escape and the close box. A hidden
    // Cancel button takes that part instead, so neither can be read as "No".
    QPushButton* cancel = box.addButton(QMessageBox::Cancel);
    cancel->hide();
    box.setEscapeButton(cancel);
    box.exec();
    if (box.clickedButton() == box.button(QMessageBox::Yes))
        return PromptAnswer::Yes;
    if (box.clickedButton() == box.button(QMessageBox::No))
        return PromptAnswer::No;
    return PromptAnswer::Cancelled;
}

void tell(QMessageBox::Icon icon, const QString& title, const QString& text)
{
    QMessageBox box(icon, title, text, QMessageBox::Ok, QApplication::activeWindow());
    box.exec();
}

} // namespace

PromptAnswer QtPrompts::askYesNoWarning(const QString& title, const QString& text)
{
    return askYesNo(QMessageBox::Warning, title, text, QMessageBox::Yes);
}

PromptAnswer QtPrompts::askYesNoError(const QString& title, const QString& text)
{
    return askYesNo(QMessageBox::Critical, title, text, QMessageBox::No);
}

void QtPrompts::showOkWarning(const QString& title, const QString& text)
{
    tell(QMessageBox::Warning, title, text);
}

void QtPrompts::showError(const QString& title, const QString& text)
{
    tell(QMessageBox::Critical, title, text);
}
