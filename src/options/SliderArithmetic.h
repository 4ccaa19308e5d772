#pragma once

struct SelectorSetting;

// The slider's track and block, in the slider window's pixels: the block's left edge
// runs from left to left + width - blockWidth.
struct SliderTrack {
    int left = 0;
    int width = 0;
    int blockWidth = 0;

    int travel() const { return width - blockWidth; }
    int travelEnd() const { return left + travel(); }
};

// Where the block stands for the setting's value: worked out unrounded, kept in single
// precision and placed on a whole pixel, half to even. Needs Max != Min.
int BlockLeftFor(const SliderTrack& track, const SelectorSetting& setting);

// The setting's value at a block place, unrounded, so that BlockLeftFor gives the place
// back. Needs Max != Min.
double ValueAtBlock(const SliderTrack& track, int blockLeft, const SelectorSetting& setting);

// Where a drag puts the block: moved by the pointer's x inside the block less the x at
// which it was grabbed, half to even, held inside the travel.
int DraggedBlockLeft(const SliderTrack& track, int blockLeft, double pointerX, int grabX);
