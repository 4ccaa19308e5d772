#pragma once

#include <QStringList>
#include <QWidget>

class FontCatalogue;
class SurfaceWidget;
class frmControls;

// The font pop-up of the text tool: a borderless child of the main window's pop-up
// layer listing the screen's fonts.
class frmFonts : public QWidget {
    Q_OBJECT
public:
    frmFonts(QWidget* popupHost, const FontCatalogue& fonts);

    SurfaceWidget& FontBg() { return *fontBg_; }
    // The screen's font names, sorted.
    const QStringList& ListFonts() const { return listFonts_; }
    int HoverIndex = -1;

    // Its load handler: hides the window, reads the font names and writes the first
    // one into the option bar's font box.
    void Load(frmControls& controls);

private:
    const FontCatalogue& fonts_;
    SurfaceWidget* fontBg_;
    QStringList listFonts_;
};
