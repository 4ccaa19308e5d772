#pragma once

#include <QColor>
#include <QRgb>
#include <cstdint>

// A colour as the program stores it: R + 256*G + 65536*B, red in the low byte.
// Values with the high bit set (0x800000xx) name system colours, resolved by
// resolveSystemColor. -1 is the "no colour" answer of a pixel read outside a surface.
using ColorValue = std::int32_t;

struct ColorChannels {
    int red = 0;
    int green = 0;
    int blue = 0;
};

// Splits by truncating division: blue = c / 65536, green = (c - 65536*blue) / 256,
// red = the rest. For -1 and other negative values the parts follow the same arithmetic.
ColorChannels splitColor(ColorValue color);
int redOf(ColorValue color);
int greenOf(ColorValue color);
int blueOf(ColorValue color);

// Builds a colour from channels, each clamped to 0..255 first.
ColorValue RGB(int red, int green, int blue);

// System colours used by the hand-drawn looks.
namespace SystemColor {
inline constexpr ColorValue ScrollBar = static_cast<ColorValue>(0x80000000u);
inline constexpr ColorValue ActiveTitle = static_cast<ColorValue>(0x80000002u);
inline constexpr ColorValue Window = static_cast<ColorValue>(0x80000005u);
inline constexpr ColorValue WindowFrame = static_cast<ColorValue>(0x80000006u);
inline constexpr ColorValue WindowText = static_cast<ColorValue>(0x80000008u);
inline constexpr ColorValue TitleText = static_cast<ColorValue>(0x80000009u);
inline constexpr ColorValue AppWorkspace = static_cast<ColorValue>(0x8000000Cu);
inline constexpr ColorValue ButtonFace = static_cast<ColorValue>(0x8000000Fu);
inline constexpr ColorValue ButtonShadow = static_cast<ColorValue>(0x80000010u);
inline constexpr ColorValue Highlight3D = static_cast<ColorValue>(0x80000014u);
}

bool isSystemColor(ColorValue color);
// A system colour becomes its fixed RGB value; any other value is returned unchanged.
ColorValue resolveSystemColor(ColorValue color);

// The only conversions between ColorValue and Qt's QRgb (blue in the low byte).
// toQRgb resolves system colours first and gives an opaque colour.
QRgb toQRgb(ColorValue color);
ColorValue fromQRgb(QRgb rgb);
QColor toQColor(ColorValue color);

// The plain colour a value is drawn in: a system colour resolved, each channel clamped
// to 0..255. Whoever takes a colour from something shown takes this one.
ColorValue shownColor(ColorValue color);
