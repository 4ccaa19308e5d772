#pragma once

struct AppState;
class frmControls;

// Gives the nine numeric tool options their ranges and starting values and shows
// each value with its unit on its option bar.
void InitSliderDefaults(AppState& state, frmControls& controls);
