#include "options/OptionSettings.h"

#include "document/AppState.h"
#include "options/frmControls.h"

#include <QLabel>

#include <array>

namespace {
struct OptionDefault {
    int min;
    int max;
    int value;
    const char* unit; // the value label's unit, shown after the number
};

constexpr std::array<OptionDefault, frmControls::DropDownCount> Defaults{{
    {0, 100, 50, " % "},     // airbrush pressure
    {0, 100, 50, " % "},     // brighten pressure
    {1, 100, 10, " pixel "}, // airbrush size
    {1, 100, 10, " pixel "}, // brighten size
    {1, 100, 1, " pixel "},  // pen width
    {1, 100, 1, " pixel "},  // rectangle border
    {1, 100, 1, " pixel "},  // ellipse border
    {1, 100, 10, " pixel "}, // text size
    {1, 100, 10, " pixel "}, // blur size
}};
}

void InitSliderDefaults(AppState& state, frmControls& controls)
{
    for (int i = 0; i < frmControls::DropDownCount; ++i) {
        const OptionDefault& d = Defaults[i];
        SelectorSetting& setting = state.SelectorSettings[i];
        setting.Min = d.min;
        setting.Max = d.max;
        setting.Value = d.value;
        QLabel& label = controls.lblSelector(i);
        label.setProperty("Tag", QString::fromLatin1(d.unit));
        label.setText(QString::number(d.value) + QString::fromLatin1(d.unit));
    }
}
