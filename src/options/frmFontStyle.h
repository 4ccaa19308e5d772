#pragma once

#include <QWidget>

#include <array>

class QLabel;
class SurfaceWidget;
class frmControls;

// The font-style pop-up of the text tool: four style entries.
class frmFontStyle : public QWidget {
    Q_OBJECT
public:
    explicit frmFontStyle(QWidget* popupHost);

    SurfaceWidget& StyleBg() { return *styleBg_; }
    QLabel& lblStyle(int i) { return *lblStyle_.at(i); }
    int HoverIndex = 0;

    // Its load handler: hides the window and puts the first style into the option
    // bar's style box.
    void Load(frmControls& controls);

private:
    SurfaceWidget* styleBg_;
    std::array<QLabel*, 4> lblStyle_{};
};
