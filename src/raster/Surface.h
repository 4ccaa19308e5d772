#pragma once

#include "raster/ColorValue.h"
#include "raster/PixelRows.h"

#include <QFont>
#include <QImage>
#include <QRect>
#include <QString>

#include <cstdint>
#include <functional>

class SurfaceSnapshot;

// The font a surface prints with.
struct SurfaceFont {
    QString name = QStringLiteral("DejaVu Sans");
    double size = 8.25; // points, at 96 DPI
    bool bold = false;
    bool italic = false;
    bool underline = false;
    bool strikeout = false;
};

// A font of exactly the family named, as the font catalogue lists it: the name is taken
// whole (never split at commas), and a foundry in brackets ("C059 [UKWN]") picks that
// foundry's face of the family.
QFont familyFont(const QString& family);

// A drawing surface with a persistent picture: the pixels (RGB32, inner size, 96 DPI)
// and the drawing state that stays until something sets it again. Every operation
// clips to the surface and never throws. A value type: copies share pixels until
// one of them is written. A snapshot (SurfaceSnapshot) may watch a surface: every change of
// its pixels goes through the operations below, which hand the snapshot what they are about
// to overwrite.
class Surface {
public:
    Surface();
    Surface(int width, int height, ColorValue backColor = 0xFFFFFF);
    // Copies share pixels. There are no moves, so no surface loses its picture unseen by
    // the snapshot watching it.
    Surface(const Surface&) = default;
    Surface& operator=(const Surface&) = default;

    // Inner size in pixels (the scale width and height).
    int width() const;
    int height() const;
    QSize size() const;
    bool contains(int x, int y) const;

    const QImage& image() const;
    // Replaces the pixels (converted to RGB32 at 96 DPI); the drawing state stays. A picture
    // already in that form is shared, not copied. When the memory for a conversion cannot be
    // had, the surface stays as it was and the answer is false.
    [[nodiscard]] bool setImage(const QImage& image);
    // Takes the pixels of another surface, shared until one of them is written; the drawing
    // state stays.
    void takePixels(const Surface& source);
    // Makes the pixels this surface's alone, copying them when another picture shares them,
    // so that writing them needs no memory: writing a shared picture copies it first, and a
    // copy that fails leaves the surface without a picture. A change of pixels asks for this
    // before it starts. False when the memory for the copy cannot be had; the surface stays
    // as it was.
    bool ownPixels();
    // Rows first..last of the picture (clipped), or all of them, to write in place.
    PixelRows rowsForWriting(std::int64_t first, std::int64_t last);
    PixelRows rowsForWriting();
    // The whole picture, to write in place with a painter.
    QImage& imageForWriting();

    // Drawing state.
    float CurrentX = 0.0f;
    float CurrentY = 0.0f;
    ColorValue ForeColor = 0;
    ColorValue FillColor = 0;
    ColorValue BackColor = 0xFFFFFF;
    int FillStyle = 1; // 0 solid, 1 transparent
    SurfaceFont Font;
    int DrawWidth() const { return drawWidth_; }
    void setDrawWidth(int width); // kept within 1..32767

    // Pixel read (-1 outside) and write (nothing outside).
    ColorValue GetPixel(int x, int y) const;
    void SetPixelV(int x, int y, ColorValue color);

    // Fills the whole surface with BackColor and moves the current position to (0, 0).
    void Cls();
    // New inner size; the top-left content stays, new area is BackColor. A size of zero or
    // less on either axis leaves a surface without pixels. When the memory for the new size
    // cannot be had, the surface stays as it was and the answer is false.
    bool resize(int width, int height);
    // Fills a rectangle (clipped) with one colour.
    void fillRect(const QRect& rect, ColorValue color);
    // Each channel of each pixel in the rectangle (clipped) becomes 255 minus itself.
    void invertRect(const QRect& rect);
    void invert();
    void flipHorizontal();
    void flipVertical();

    // Plain source copy of a w x h block from src (sx, sy) to dst (dx, dy), clipped against
    // both surfaces; destination pixels whose source lies outside stay unchanged.
    // dst and src may be the same surface, with overlapping blocks.
    static void BitBlt(Surface& dst, int dx, int dy, int w, int h, const Surface& src, int sx, int sy);
    // Nearest-neighbour stretch of the source block (sx, sy, sw, sh) onto the destination
    // block (dx, dy, dw, dh): destination pixel d takes source pixel floor((d + 0.5) * S / D)
    // on each axis. Clipped like BitBlt. Sizes must be positive, else nothing happens.
    static void StretchBlt(Surface& dst, int dx, int dy, int dw, int dh,
                           const Surface& src, int sx, int sy, int sw, int sh);

    // Line with DrawWidth in the given colour; both end points are drawn; moves the
    // current position to the end point.
    void Line(float x1, float y1, float x2, float y2, ColorValue color);
    void Line(float x1, float y1, float x2, float y2);      // in ForeColor
    void LineTo(float x2, float y2, ColorValue color);      // from the current position
    void LineTo(float x2, float y2);
    // A disc of DrawWidth at the point; moves the current position there.
    void PSet(float x, float y, ColorValue color);
    void PSet(float x, float y);
    // Box through two corners (both included): with FillStyle 0 the inside is filled with
    // FillColor first, then the outline is drawn in the colour with DrawWidth.
    void Box(float x1, float y1, float x2, float y2, ColorValue color);
    // Box through two corners filled with one colour.
    void BoxFilled(float x1, float y1, float x2, float y2, ColorValue color);
    // Ellipse inscribed in the box (right and bottom exclusive), outline in ForeColor with
    // DrawWidth, filled with FillColor when FillStyle is 0. An empty box (right <= left or
    // bottom <= top) draws nothing. The current position stays.
    void Ellipse(int left, int top, int right, int bottom);

    // Fills the 4-connected area that has exactly the colour of the start pixel.
    // Returns at once when the start is outside or already has the colour. False when the
    // memory for the spans still to search cannot be had: the picture is then as it was.
    // `beforeKept`, when given, is called once the fill is sure to be done and before any row
    // it wrote goes to the watching snapshot: a snapshot taken there holds the picture as it
    // was before the fill, and a refused fill leaves the one watching before as it was.
    bool FloodFill(int x, int y, ColorValue color, const std::function<void()>& beforeKept = {});

    // Prints one line at the current position rounded half to even to a pixel (top of the text
    // at CurrentY, transparent background) in ForeColor and Font; then CurrentY moves down by
    // one line height (whole pixels) and CurrentX stays.
    void Print(const QString& text);
    // Size of a text in Font: the widest line, and the line height times the number of lines.
    int TextWidth(const QString& text) const;
    int TextHeight(const QString& text) const;
    // How far under the top of a printed line its baseline lies, in whole pixels.
    int TextBaseline() const;

private:
    friend class SurfaceSnapshot;

    // The snapshot watching a surface. A copy of a surface is watched by none; a surface
    // assigned to tells its snapshot first that its picture is about to go. Declared before
    // the pixels, so a default assignment does that before it replaces them.
    struct SnapshotLink {
        SnapshotLink() = default;
        SnapshotLink(const SnapshotLink&) {}
        SnapshotLink& operator=(const SnapshotLink&);
        SurfaceSnapshot* to = nullptr;
    };

    void rowsAboutToChange(std::int64_t first, std::int64_t last);
    void pictureAboutToChange();

    SnapshotLink snapshot_;
    QImage image_;
    int drawWidth_ = 1;
};
