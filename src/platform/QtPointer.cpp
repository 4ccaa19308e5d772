/*
 * Gives the pointer's position in global screen coordinates, from QCursor.
 */
#include "platform/QtPointer.h"

#include <QCursor>

QPoint QtPointer::globalPosition() const
{
    return QCursor::pos();
}
