#pragma once

#include <QLineEdit>

// A dialog opens ready for typing: its first field takes the keys with its text selected,
// so what is typed replaces it. Called before the dialog shows, at every opening, so the
// keys go there whichever widget had them when the dialog last closed.
inline void focusFirstField(QLineEdit& field)
{
    field.setFocus(Qt::OtherFocusReason);
    field.selectAll();
}
