#pragma once

class QLabel;
class QString;
struct AppState;
class frmControls;

// The option setting that holds the text tool's size.
inline constexpr int TextSizeSetting = 7;

// Gives the nine numeric tool options their ranges and starting values and shows
// each value with its unit on its option bar.
void InitSliderDefaults(AppState& state, frmControls& controls);

// A value label's caption: the value rounded half to even, then the label's unit.
QString SelectorCaption(double value, const QLabel& label);
