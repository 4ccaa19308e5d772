#pragma once

// Where the option pop-ups open in the main window's client area (whose top-left corner
// is the top bar's). The rules count in twips, 15 to the pixel; buttons, bars and the
// left bar are measured in pixels, the pop-ups' widths in twips.

inline constexpr int TwipsPerPixel = 15;
inline constexpr int SelectorTopTwips = 420;
inline constexpr int FontPopupTopTwips = 390;

int PixelsToTwips(int pixels);
// Half to even; every left edge the rules below give is a whole pixel.
int TwipsToPixels(int twips);

// No pop-up opens left of the left bar's width less 60 twips.
int KeepRightOfLeftBar(int leftTwips, int leftBarWidth);

// The slider's left edge: its right edge at the drop-down's right edge on its bar plus
// 16 pixels.
int SelectorLeftTwips(int buttonLeft, int buttonWidth, int selectorWidthTwips, int leftBarWidth);

// A font pop-up's left edge: its right edge 1 pixel right of its button's right edge,
// the button on a bar at barLeft in the top bar.
int FontPopupLeftTwips(int buttonLeft, int buttonWidth, int barLeft, int popupWidthTwips, int leftBarWidth);
