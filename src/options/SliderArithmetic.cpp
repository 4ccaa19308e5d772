/*
 * Maps a setting's value to the slider block's pixel place and back, and holds a dragged block
 * inside the track's travel.
 */
#include "options/SliderArithmetic.h"

#include "document/AppState.h"
#include "raster/Rounding.h"

int BlockLeftFor(const SliderTrack& track, const SelectorSetting& setting)
{
    const double range = setting.Max - setting.Min;
    // Track left 5, width 105, block 10 gives travel 95; Min 0, Max 100, Value 50 gives 5 + 47.5 =
    // 52.5, which rounds half to even to 52.
    const auto left = static_cast<float>(track.left + (setting.Value - setting.Min) / range * track.travel());
    return toInt32(left);
}

double ValueAtBlock(const SliderTrack& track, int blockLeft, const SelectorSetting& setting)
{
    const int range = setting.Max - setting.Min;
    return static_cast<double>(blockLeft - track.left) / track.travel() * range + setting.Min;
}

int DraggedBlockLeft(const SliderTrack& track, int blockLeft, double pointerX, int grabX)
{
    // The move is the pointer's x inside the block less the grab offset; the two checks below then
    // hold p within left..travelEnd.
    int p = toInt16Value(blockLeft + pointerX - grabX);
    if (p < track.left)
        p = track.left;
    if (p > track.travelEnd())
        p = track.travelEnd();
    return p;
}
