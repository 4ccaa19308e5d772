/*
 * Converts the program's R + 256*G + 65536*B colours to and from Qt's QRgb, first turning
 * 0x800000xx system colours into fixed RGB values.
 */
#include "raster/ColorValue.h"

#include <QColor>
#include <algorithm>

ColorChannels splitColor(ColorValue color)
{
    ColorChannels c;
    // 0x123456 gives blue 18, green 13398 / 256 = 52 and red 86, the low byte.
    c.blue = color / 65536;
    c.green = (color - 65536 * c.blue) / 256;
    c.red = color - 65536 * c.blue - 256 * c.green;
    return c;
}

int redOf(ColorValue color) { return splitColor(color).red; }
int greenOf(ColorValue color) { return splitColor(color).green; }
int blueOf(ColorValue color) { return splitColor(color).blue; }

ColorValue RGB(int red, int green, int blue)
{
    red = std::clamp(red, 0, 255);
    green = std::clamp(green, 0, 255);
    blue = std::clamp(blue, 0, 255);
    return red + 256 * green + 65536 * blue;
}

bool isSystemColor(ColorValue color)
{
    // Only 0x80000000 through 0x800000FF match: every bit but the low byte is compared.
    return (static_cast<std::uint32_t>(color) & 0xFFFFFF00u) == 0x80000000u;
}

ColorValue resolveSystemColor(ColorValue color)
{
    if (!isSystemColor(color))
        return color;
    // One fixed table so that looks and tests do not depend on the desktop theme.
    switch (static_cast<std::uint32_t>(color) & 0xFFu) {
    case 0x00: return RGB(200, 200, 200); // scroll bar
    case 0x02: return RGB(0, 84, 166);    // active title bar
    case 0x05: return RGB(255, 255, 255); // window background
    case 0x06: return RGB(100, 100, 100); // window frame
    case 0x08: return RGB(0, 0, 0);       // window text
    case 0x09: return RGB(255, 255, 255); // title-bar text
    case 0x0C: return RGB(128, 128, 128); // application workspace
    case 0x0F: return RGB(212, 208, 200); // button face
    case 0x10: return RGB(128, 128, 128); // button shadow
    case 0x14: return RGB(255, 255, 255); // 3-D highlight
    // Any other low byte gets the button-face colour.
    default: return RGB(212, 208, 200);
    }
}

QRgb toQRgb(ColorValue color)
{
    const ColorChannels c = splitColor(resolveSystemColor(color));
    // -1 is no system colour and splits into red -1, green 0, blue 0; the clamps make it black.
    return qRgb(std::clamp(c.red, 0, 255), std::clamp(c.green, 0, 255), std::clamp(c.blue, 0, 255));
}

ColorValue fromQRgb(QRgb rgb)
{
    // Alpha is dropped, as the three channels alone are read.
    return qRed(rgb) + 256 * qGreen(rgb) + 65536 * qBlue(rgb);
}

QColor toQColor(ColorValue color)
{
    return QColor::fromRgb(toQRgb(color));
}

ColorValue shownColor(ColorValue color)
{
    // Unchanged for any RGB-built value; -1 comes back as 0.
    return fromQRgb(toQRgb(color));
}
