/*
 * Lets the text bar's Apply Text and Cancel Text buttons act on the active document. The event
 * filter draws either button down while a mouse button is held on it. Their clicks call the
 * document-level text functions on whatever document the getter returns. Until setActiveDocument
 * is called, or while it returns null, both buttons do nothing.
 */
#include "options/frmControls.h"

#include "document/TextBox.h"
#include "document/frmPaint.h"
#include "options/ButtonLooks.h"

#include <QEvent>

void frmControls::setActiveDocument(std::function<frmPaint*()> activeDocument)
{
    activeDocument_ = std::move(activeDocument);
}

// Apply Text and Cancel Text look pressed while a mouse button is held on them and act on a
// left click.
void frmControls::connectTextButtons()
{
    for (PictureButton* button : cmdButton_)
        button->installEventFilter(this);
    connect(cmdButton_[0], &PictureButton::clicked, this, &frmControls::ApplyText);
    connect(cmdButton_[1], &PictureButton::clicked, this, &frmControls::CancelText);
}

bool frmControls::eventFilter(QObject* watched, QEvent* event)
{
    for (PictureButton* button : cmdButton_) {
        if (watched != button)
            continue;
        // A double-click also draws the down look, so a quick second press still shows it.
        if (event->type() == QEvent::MouseButtonPress || event->type() == QEvent::MouseButtonDblClick)
            DrawDownLook(*button);
        else if (event->type() == QEvent::MouseButtonRelease)
            DrawUpLook(*button);
    }
    // The filter never consumes an event, so the button still receives it and emits clicked.
    return QWidget::eventFilter(watched, event);
}

void frmControls::ApplyText()
{
    if (frmPaint* paint = activeDocument_ ? activeDocument_() : nullptr)
        ::ApplyText(paint->document(), paint->toolFeedback().prompts());
}

void frmControls::CancelText()
{
    if (frmPaint* paint = activeDocument_ ? activeDocument_() : nullptr)
        ::CancelText(paint->document());
}
