#pragma once

#include "colours/SwatchFile.h"
#include "platform/Platform.h"

#include <QList>
#include <QObject>
#include <QPoint>

struct AppState;
class ColourPanel;
class ProgramFolder;
class QLabel;
class QScrollBar;
class QWidget;
class SurfaceWidget;

// Where swatch number `index` goes on the strip: rows of ten 13-pixel squares that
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
// squares, each with its name as tooltip. A click on a square puts its colour into the
// colour box the mixer edits; a click on the strip beside the squares opens the New
// Swatch dialog over the panel's window.
class SwatchPanel : public QObject {
    Q_OBJECT
public:
    SwatchPanel(AppState& state, ColourPanel& colours, const Platform& platform, QWidget* rightBar);

    QWidget& Picture3() { return *picture3_; }
    SurfaceWidget& SwatchBg() { return *swatchBg_; }
    QWidget& SwatchScroll() { return *swatchScroll_; }
    QScrollBar& ScrollSwatch() { return *scrollSwatch_; }
    SurfaceWidget& Swatch(int i) { return *swatches_.at(i); }
    int SwatchCount() const { return static_cast<int>(swatches_.size()); }
    SwatchEntry entry(int i) const;

    // Fills the palette from the file of that name in the swatches folder (any spelling)
    // and keeps it as the palette's file. Lines that are no swatches are kept for the
    // next save and named on standard error. A missing or unreadable file leaves the
    // palette empty and says so on standard error.
    void LoadSwatches(const ProgramFolder& folder, const QString& FileName);
    // Writes the whole palette, in one step, to the file LoadSwatches read, with the
    // lines it kept in their places; when there was no file, creates it under the name
    // LoadSwatches looked for. A file that was there but could not be read is never
    // written over. Returns the reason when it fails (the old file is then left as it
    // was), else an empty string.
    QString SaveSwatches();
    // Adds a swatch after the last one, as the New Swatch dialog does: the strip keeps
    // room for two rows below the new swatch's row.
    void AppendSwatch(const SwatchEntry& entry);

    void Swatch_Click(int Index);
    void SwatchScroll_Click();

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    SurfaceWidget* createSwatch(const SwatchEntry& entry);
    void addLoadedSwatch(const SwatchEntry& entry);
    void setStripHeight(int row);
    void setScrollRange();

    AppState& state_;
    ColourPanel& colours_;
    Platform platform_;

    QWidget* picture3_;
    SurfaceWidget* swatchBg_;
    QWidget* swatchScroll_;
    QScrollBar* scrollSwatch_;
    QList<SurfaceWidget*> swatches_;

    QString swatchFile_;              // the palette's file, read at start-up or to be made
    QString unreadReason_;            // why that file, though there, could not be read
    QList<KeptSwatchLine> keptLines_; // its lines that are no swatches
};
