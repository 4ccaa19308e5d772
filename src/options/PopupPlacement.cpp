/*
 * Converts between pixels and twips (15 to the pixel) and works out the left edges of the slider
 * and font pop-ups, each held no further left than the left bar's width less 60 twips.
 */
#include "options/PopupPlacement.h"

#include "raster/Rounding.h"

int PixelsToTwips(int pixels)
{
    return pixels * TwipsPerPixel;
}

int TwipsToPixels(int twips)
{
    return toInt32(static_cast<double>(twips) / TwipsPerPixel);
}

int KeepRightOfLeftBar(int leftTwips, int leftBarWidth)
{
    // A 40-pixel left bar gives 600 - 60 = 540 twips, so a left edge of 300 twips becomes 540,
    // while one of 900 stays.
    const int bound = PixelsToTwips(leftBarWidth) - 60;
    return bound > leftTwips ? bound : leftTwips;
}

int SelectorLeftTwips(int buttonLeft, int buttonWidth, int selectorWidthTwips, int leftBarWidth)
{
    // A drop-down at x 100, 17 wide, with a 1500-twip slider: (100 + 17 + 16) * 15 = 1995, less
    // 1500, gives 495 twips before the clamp.
    const int x = PixelsToTwips(buttonWidth + buttonLeft + 16) - selectorWidthTwips;
    return KeepRightOfLeftBar(x, leftBarWidth);
}

int FontPopupLeftTwips(int buttonLeft, int buttonWidth, int barLeft, int popupWidthTwips, int leftBarWidth)
{
    const int x = PixelsToTwips(buttonWidth + buttonLeft + barLeft + 1) - popupWidthTwips;
    return KeepRightOfLeftBar(x, leftBarWidth);
}
