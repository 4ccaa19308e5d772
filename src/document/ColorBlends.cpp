/*
 * Colour arithmetic for blends and greys. Both public blends split the anchor and the pixel into
 * channels and move each channel the same share of the way from the anchor toward the pixel. Each
 * channel is then clamped, rounded and packed back as red + 256 green + 65536 blue. GreyLevel
 * weighs the three channels into a single level.
 */
#include "document/ColorBlends.h"

#include "raster/Rounding.h"

namespace {

double blendChannel(double anchor, double pixel, int steps, int position)
{
    // Equal channels give a zero step, so the value stays at the anchor whatever the position.
    const double step = anchor != pixel ? (anchor - pixel) / steps : 0.0;
    // With anchor 255, pixel 55, 4 steps and position 1, the step is 50 and the value 205;
    // positions below 0 or past Steps overshoot and are clamped.
    double value = anchor - position * step;
    if (value < 0.0)
        value = 0.0;
    else if (value > 255.0)
        value = 255.0;
    return value;
}

ColorValue blendToward(ColorChannels anchor, ColorValue pixelColor, int steps, int position)
{
    if (steps <= 0)
        return pixelColor;
    const ColorChannels p = splitColor(pixelColor);
    const int red = toInt16Value(blendChannel(anchor.red, p.red, steps, position));
    const int green = toInt16Value(blendChannel(anchor.green, p.green, steps, position));
    const int blue = toInt16Value(blendChannel(anchor.blue, p.blue, steps, position));
    return red + 256 * green + 65536 * blue;
}

} // namespace

ColorValue BlendFromForeground(ColorValue PixelColor, int Steps, int Position, ColorValue foreground)
{
    return blendToward(splitColor(foreground), PixelColor, Steps, Position);
}

ColorValue ShadeColor(ColorValue PixelColor, int Steps, int Position, bool ToBlack)
{
    const int anchor = ToBlack ? 0 : 255;
    return blendToward(ColorChannels{anchor, anchor, anchor}, PixelColor, Steps, Position);
}

int GreyLevel(ColorValue PixelColor)
{
    const int red = PixelColor % 256;
    const int green = (PixelColor / 256) % 256;
    const int blue = (PixelColor / 65536) % 256;
    // For white this gives 150 + 76 + 28 = 254, the top of the range.
    const double g = green * 150 / 255.0 + red * 76 / 255.0 + blue * 28 / 255.0;
    return toInt16Value(g);
}
