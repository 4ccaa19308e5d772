#pragma once

#include "platform/Pointer.h"

// The pointer position from QCursor.
class QtPointer : public Pointer {
public:
    QPoint globalPosition() const override;
};
