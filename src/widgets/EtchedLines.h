#pragma once

class SurfaceWidget;

// An etched line: a button-shadow line with a 3-D highlight line beside it.

// Along the top edge: shadow on row 0, highlight on row 1, across the full width.
void DrawEtchedTop(SurfaceWidget& widget);

// Upright over the full height: shadow in column x, highlight in column x + 1.
void DrawEtchedUpright(SurfaceWidget& widget, float x);
