#pragma once

#include <QPoint>

// The pointer's position on the screen.
class Pointer {
public:
    virtual ~Pointer() = default;
    virtual QPoint globalPosition() const = 0;
};
