#include "widgets/InterfaceFont.h"

// A pixel size keeps the height fixed across DPI; the hint picks a sans-serif fallback.
QFont interfaceFont()
{
    QFont font(QStringLiteral("DejaVu Sans"));
    font.setStyleHint(QFont::SansSerif);
    font.setPixelSize(10);
    return font;
}
