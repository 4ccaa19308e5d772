#pragma once

#include "platform/FontCatalogue.h"

// The families of QFontDatabase.
class QtFontCatalogue : public FontCatalogue {
public:
    QStringList families() const override;
};

// The names sorted without regard to case; names that differ only in case keep a fixed order.
QStringList sortedFamilyNames(QStringList names);
