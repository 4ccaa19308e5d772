#pragma once

#include "raster/ColorValue.h"
#include "raster/Surface.h"

#include <QFont>
#include <QRect>
#include <QString>

class Document;
class Prompts;

// The text tool's box: whether it is shown, the image pixel under its top left corner, what
// is typed in it (lines end with '\n') and its colours. Its font is the image's, at the
// document's zoom; the document window shows it as an editable box over the canvas.
struct TextBox {
    bool Visible = false;
    int X = 0;
    int Y = 0;
    QString Text;
    ColorValue ForeColor = 0x000000;
    ColorValue BackColor = 0xFFFFFF;
};

// The box's font on the canvas: the print font at zoom / 100 times its size.
SurfaceFont textInputFont(const SurfaceFont& printFont, double zoom);

// The measuring label: the size of `text` followed by a letter M on its last line, in
// `font` at 96 DPI. The box always has the size of its text plus one letter.
QSize lblTextSize(const QString& text, const SurfaceFont& font);

// Where the box lies on the canvas and how big it is, in canvas pixels.
QRect textInputRect(const Document& doc);

// How the box lays its lines out on the canvas: Apply Text's line pitch and baseline times the
// zoom, so each line shows where it is printed.
struct TextLineGrid {
    int pitch;
    int baseline;
};
TextLineGrid textInputLineGrid(const Document& doc);

// `font` for a widget on a screen of `screenDpi`: the same pixel size it has at 96 DPI.
QFont screenFont(const SurfaceFont& font, double screenDpi);

// Prints the box's text into the floating selection while one is shown, else into the
// image, in the image's font and foreground colour, with the lines one under the other at the
// box's left edge; then empties and hides the box and repaints. A hidden box prints nothing.
// Checked for its memory, told through `prompts` (beginPictureChange): when it cannot be had
// the box stays with its text.
void ApplyText(Document& doc, Prompts* prompts);
// Empties and hides the box; the image stays as it is.
void CancelText(Document& doc);
