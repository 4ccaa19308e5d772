#pragma once

class SurfaceWidget;

// The hand-drawn looks of the program's buttons. Each sets the button's background
// colour (erasing the earlier look; the picture stays) and draws its edges.

// Tool and style buttons.
void DrawFlatLook(SurfaceWidget& button);
void DrawRaisedLook(SurfaceWidget& button);
void DrawPressedLook(SurfaceWidget& button);

// Drop-down, font and text-action buttons.
void DrawUpLook(SurfaceWidget& button);
void DrawDownLook(SurfaceWidget& button);
