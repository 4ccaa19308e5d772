#include "document/TextInputEdit.h"

#include "document/TextLineLayout.h"

#include <QMimeData>
#include <QMouseEvent>
#include <QTextCursor>

#include <cmath>

TextInputEdit::TextInputEdit(QWidget* parent) : QTextEdit(parent), lines_(new TextLineLayout(document()))
{
    setAcceptRichText(false);
    setFrameShape(QFrame::NoFrame);
    setLineWrapMode(QTextEdit::NoWrap);
    setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    document()->setDocumentLayout(lines_);
}

void TextInputEdit::setLineGrid(int pitch, int baseline)
{
    lines_->setLineGrid(pitch, baseline);
}

int TextInputEdit::contentHeight() const
{
    return static_cast<int>(std::ceil(lines_->documentSize().height()));
}

void TextInputEdit::mousePressEvent(QMouseEvent* event)
{
    QTextCursor cursor = textCursor();
    if (event->button() == Qt::LeftButton && cursor.hasSelection()) {
        cursor.clearSelection();
        setTextCursor(cursor);
    }
    QTextEdit::mousePressEvent(event);
    event->accept();
}

// The editor's own insertion is never called: it reads the first of the data's formats
// without asking whether there is one, and so crashes on a clipboard that holds nothing
// (nobody owns it: nothing copied since the desktop started, or its owner has gone).
bool TextInputEdit::canInsertFromMimeData(const QMimeData* source) const
{
    return source != nullptr && source->hasText();
}

void TextInputEdit::insertFromMimeData(const QMimeData* source)
{
    if (!canInsertFromMimeData(source))
        return;
    QString text = source->text();
    text.replace(QLatin1String("\r\n"), QLatin1String("\n")).replace(QLatin1Char('\r'), QLatin1Char('\n'));
    insertPlainText(text);
}
