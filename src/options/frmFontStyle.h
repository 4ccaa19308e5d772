#pragma once

#include <QWidget>

#include <array>
#include <functional>

class QLabel;
class SurfaceWidget;
class frmControls;
class frmPaint;

// The font-style pop-up of the text tool: four style entries, " Normal", " Bold",
// " Italic" and " Bold Italic", each in its own style. Pointing at an entry highlights it;
// clicking it puts the style into the option bar's style box and on the active document's
// text surfaces, and closes the pop-up.
class frmFontStyle : public QWidget {
    Q_OBJECT
public:
    static constexpr int StyleCount = 4;

    explicit frmFontStyle(QWidget* popupHost);

    // The option bar whose style box it writes and whose toggle closes it.
    void setControls(frmControls& controls) { controls_ = &controls; }
    // Where a chosen style goes: the main window's active document, or null when none is open.
    void setActiveDocument(std::function<frmPaint*()> activeDocument);

    SurfaceWidget& StyleBg() { return *styleBg_; }
    QLabel& lblStyle(int i) { return *lblStyle_.at(i); }
    // The highlighted entry. It starts at the first entry without that entry being lit, so
    // " Normal" lights only after another entry has been pointed at.
    int HoverIndex = 0;

    // Its load handler: hides the window and puts the first style into the option
    // bar's style box.
    void Load(frmControls& controls);

    // The pointer over entry Index.
    void lblStyle_MouseMove(int Index);
    // A click on entry Index: the pop-up closes and the style is chosen.
    void lblStyle_Click(int Index);

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    int entryOf(QObject* watched) const;

    frmControls* controls_ = nullptr;
    std::function<frmPaint*()> activeDocument_;
    SurfaceWidget* styleBg_;
    std::array<QLabel*, StyleCount> lblStyle_{};
    int pressedEntry_ = -1;
};

// Whether style entry i is bold, and whether it is italic.
bool styleIsBold(int i);
bool styleIsItalic(int i);
