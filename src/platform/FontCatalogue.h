#pragma once

#include <QStringList>

// The installed font family names, sorted without regard to case.
class FontCatalogue {
public:
    virtual ~FontCatalogue() = default;
    virtual QStringList families() const = 0;
};
