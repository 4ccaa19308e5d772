// The option-bar host's drop-down buttons and the three pop-ups they open: at most one
// of the slider, the font list and the font-style pop-up is open at a time.

#include "options/ButtonLooks.h"
#include "options/OptionSettings.h"
#include "options/PopupPlacement.h"
#include "options/frmControls.h"
#include "options/frmFontStyle.h"
#include "options/frmFonts.h"
#include "options/frmSelector.h"
#include "widgets/PictureButton.h"

#include <QLabel>

void frmControls::ClickDropDown(int Index)
{
    if (Index < 0 || Index >= DropDownCount)
        return;
    const SelectorSetting& setting = state_.SelectorSettings[Index];
    if (setting.Max == setting.Min)
        return;
    if (DropDownPressed[Index]) {
        UnClickButton();
        return;
    }
    for (int j = 0; j < DropDownCount; ++j) {
        if (j == Index)
            continue;
        DropDownPressed[j] = false;
        DrawButton(j, false);
    }
    DropDownPressed[Index] = true;
    DrawButton(Index, true);
    OpenSelector(Index);
}

void frmControls::UnClickButton()
{
    for (int j = 0; j < DropDownCount; ++j) {
        DropDownPressed[j] = false;
        DrawButton(j, false);
    }
    selector_.hide();
}

void frmControls::DrawButton(int Index, bool Down)
{
    if (Down) {
        DrawDownLook(CmdDropDown(Index));
        return;
    }
    DrawUpLook(CmdDropDown(Index));
    if (FontsShown)
        ShowHideFonts();
    if (FontStyleShown)
        ShowHideFontStyle();
}

// The slider opens under its drop-down with the block at the setting's value. It never
// takes the keyboard: the active document's canvas keeps it, so that closing the slider
// cannot hand it (and with it the activation) to another document.
void frmControls::OpenSelector(int Index)
{
    const SelectorSetting& setting = state_.SelectorSettings[Index];
    const PictureButton& button = CmdDropDown(Index);
    const int x = SelectorLeftTwips(button.x(), button.width(), PixelsToTwips(selector_.width()), leftBar_.width());
    selector_.move(TwipsToPixels(x), TwipsToPixels(SelectorTopTwips));

    SurfaceWidget& block = selector_.ScrollBlock();
    block.move(BlockLeftFor(selector_.track(), setting), block.y());
    lblSelector(Index).setText(SelectorCaption(setting.Value, lblSelector(Index)));
    selector_.show();
    selector_.Tag = Index;
}

void frmControls::ShowHideFonts()
{
    if (FontsShown) {
        FontsShown = false;
        DrawUpLook(CmdFont());
        fonts_.hide();
        return;
    }
    DrawDownLook(CmdFont());
    OpenFontPopup(fonts_, CmdFont());
    UnClickButton();
    FontStyleShown = true;
    ShowHideFontStyle();
    fontStyle_.hide();
    FontsShown = true;
}

void frmControls::ShowHideFontStyle()
{
    if (FontStyleShown) {
        FontStyleShown = false;
        DrawUpLook(CmdFontStyle());
        fontStyle_.hide();
        return;
    }
    DrawDownLook(CmdFontStyle());
    OpenFontPopup(fontStyle_, CmdFontStyle());
    UnClickButton();
    FontsShown = false;
    fonts_.hide();
    FontStyleShown = true;
}

// A font pop-up opens under its button on the current tool's bar.
void frmControls::OpenFontPopup(QWidget& popup, const PictureButton& button)
{
    const int x = FontPopupLeftTwips(button.x(), button.width(), DrawToolbar(state_.CurrentTool).x(),
                                     PixelsToTwips(popup.width()), leftBar_.width());
    popup.move(TwipsToPixels(x), TwipsToPixels(FontPopupTopTwips));
    popup.show();
}
