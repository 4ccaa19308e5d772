#pragma once

struct AppState;
class Surface;

// The dab routines of the airbrush, brighten and blur tools: each changes the disc of radius
// Size around (X, Y) on the surface, ring by ring (see walkDisc). Points outside the surface
// read as -1 and are never written.

// Blends toward the foreground colour, most at the centre; the pressure is airbrush setting 0,
// the colour and the pressure are read for every pixel.
void AirbrushDab(Surface& surface, float X, float Y, int Size, int Rings, const AppState& state);

// Blends toward white, or toward black when ToBlack; the pressure is brighten setting 1.
void LightDab(Surface& surface, float X, float Y, int Size, int Rings, bool ToBlack, const AppState& state);

// Replaces each 2 x 2 block ending at a disc pixel by its average colour.
void BlurDab(Surface& surface, float X, float Y, int Size, int Rings);
