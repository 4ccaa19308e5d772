#pragma once

// The tool a letter key selects on a document (Qt key code, so Shift and Caps Lock make
// no difference), or -1 for any other key.
int toolForKey(int qtKey);
