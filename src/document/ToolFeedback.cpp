/*
 * Defines NoToolFeedback's out-of-line pointer choice, keyed on the ToolCursor number.
 */
#include "document/ToolFeedback.h"

#include "document/AppState.h"

QCursor NoToolFeedback::toolCursor(int tool) const
{
    return QCursor(tool == ToolCursor ? Qt::ArrowCursor : Qt::CrossCursor);
}
