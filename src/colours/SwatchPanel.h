#pragma once

#include "colours/SwatchFile.h"

#include <QList>
#include <QPoint>

class ProgramFolder;
class QLabel;
class QScrollBar;
class QWidget;
class SurfaceWidget;

// Where swatch number `count` goes on the strip: rows of ten 13-pixel squares that
// overlap by one pixel.
QPoint SwatchSlot(int index);

// The scroll range of the palette for a strip of the given height.
struct SwatchScrollRange {
    bool enabled = false;
    int max = 0;
    int smallChange = 0;
    int largeChange = 0;
};
SwatchScrollRange SwatchScrollRangeFor(int stripHeight);

// The swatch panel Picture3 on the main window's right bar: a scrolling strip of colour
// squares, each with its name as tooltip.
class SwatchPanel {
public:
    explicit SwatchPanel(QWidget* rightBar);

    QWidget& Picture3() { return *picture3_; }
    SurfaceWidget& SwatchBg() { return *swatchBg_; }
    QWidget& SwatchScroll() { return *swatchScroll_; }
    QScrollBar& ScrollSwatch() { return *scrollSwatch_; }
    SurfaceWidget& Swatch(int i) { return *swatches_.at(i); }
    int SwatchCount() const { return static_cast<int>(swatches_.size()); }
    SwatchEntry entry(int i) const;

    // Fills the palette from the file of that name in the swatches folder. A missing or
    // unreadable file leaves the palette empty and says so on standard error.
    void LoadSwatches(const ProgramFolder& folder, const QString& FileName);

private:
    void addSwatch(const SwatchEntry& entry);
    void setScrollRange();

    QWidget* picture3_;
    SurfaceWidget* swatchBg_;
    QWidget* swatchScroll_;
    QScrollBar* scrollSwatch_;
    QList<SurfaceWidget*> swatches_;
};
