#pragma once

#include "options/FontListLayout.h"

#include <QStringList>
#include <QWidget>

#include <functional>

class FontCatalogue;
class FontScroll;
class QScrollBar;
class SurfaceWidget;
class frmControls;
class frmPaint;

// The font pop-up of the text tool: a borderless child of the main window's pop-up layer
// listing the screen's fonts, each with its name and a preview in its own face. The list
// is one tall surface under a scroll bar that draws only the entries in sight, so that a
// thousand fonts cost nothing until they are looked at. Pointing at an entry highlights
// it; clicking it chooses the font and closes the pop-up.
class frmFonts : public QWidget {
    Q_OBJECT
public:
    static constexpr int DesignWidth = 165;
    static constexpr int DesignHeight = 207;
    static constexpr int PreviewPointSize = 12;

    frmFonts(QWidget* popupHost, const FontCatalogue& fonts);

    // The option bar whose font box it writes and whose toggle closes it.
    void setControls(frmControls& controls) { controls_ = &controls; }
    // Where a chosen font goes: the main window's active document, or null when none is open.
    void setActiveDocument(std::function<frmPaint*()> activeDocument);

    SurfaceWidget& FontBg() { return *fontBg_; }
    QScrollBar& VScroll1() { return *vScroll_; }
    QWidget& FontScroll();
    // The screen's font names, sorted without regard to case.
    const QStringList& ListFonts() const { return listFonts_; }
    const FontListLayout& layout() const { return layout_; }
    // The highlighted entry, -1 when none.
    int HoverIndex = -1;

    // Its load handler: hides the window, reads and sorts the font names, lays the list
    // out, writes the first name into the option bar's font box, and fits the window to
    // a short list or gives a long one its scroll range.
    void Load(frmControls& controls);

    // Entry Index takes the highlight from the one that had it.
    void HighlightFont(int Index);
    // Font Index goes into the option bar's font box and the active document's text
    // surfaces; the pop-up closes. An index outside the list does nothing.
    void SelectFont(int Index);

private:
    void scrollTo(int value);

    const FontCatalogue& fonts_;
    frmControls* controls_ = nullptr;
    std::function<frmPaint*()> activeDocument_;
    SurfaceWidget* fontBg_;
    QWidget* viewport_;
    class FontScroll* fontScroll_;
    QScrollBar* vScroll_;
    QStringList listFonts_;
    FontListLayout layout_;
};
