#pragma once

#include "raster/Surface.h"

#include <QStringList>

// Small pictures written as text, one character a pixel: '.' white, '#' black, 'r', 'g', 'b'
// red, green, blue; any other colour reads back as '?'.
namespace PixelPattern {

inline constexpr ColorValue White = 0xFFFFFF;
inline constexpr ColorValue Black = 0x000000;
inline constexpr ColorValue Red = 0x0000FF;
inline constexpr ColorValue Green = 0x00FF00;
inline constexpr ColorValue Blue = 0xFF0000;

inline ColorValue colorOf(QChar c)
{
    switch (c.toLatin1()) {
    case '#': return Black;
    case 'r': return Red;
    case 'g': return Green;
    case 'b': return Blue;
    default: return White;
    }
}

inline QChar letterOf(ColorValue color)
{
    switch (color) {
    case White: return QLatin1Char('.');
    case Black: return QLatin1Char('#');
    case Red: return QLatin1Char('r');
    case Green: return QLatin1Char('g');
    case Blue: return QLatin1Char('b');
    default: return QLatin1Char('?');
    }
}

inline Surface surfaceFrom(const QStringList& rows)
{
    Surface surface(rows.isEmpty() ? 0 : static_cast<int>(rows.first().size()), static_cast<int>(rows.size()));
    for (int y = 0; y < rows.size(); ++y)
        for (int x = 0; x < rows[y].size(); ++x)
            surface.SetPixelV(x, y, colorOf(rows[y][x]));
    return surface;
}

inline QStringList patternOf(const Surface& surface)
{
    QStringList rows;
    for (int y = 0; y < surface.height(); ++y) {
        QString row;
        for (int x = 0; x < surface.width(); ++x)
            row += letterOf(surface.GetPixel(x, y));
        rows << row;
    }
    return rows;
}

// A blank white surface of the given size.
inline Surface blank(int width, int height)
{
    return Surface(width, height, White);
}

} // namespace PixelPattern
