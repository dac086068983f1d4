// The overview of the whole field, shown for as long as the zoom button is held.
#pragma once

#include "platform/clock.h"
#include "platform/touch.h"

namespace standto {

// How far down a layer starts in the overview, and how much of its height it keeps.
struct Squash {
    double y;
    double yScale;
};

// The ground is flattened most; what stands on it and flies above it keeps more of its height.
void zoomOut(Millis time, Squash air, Squash lighting);
void zoomBack(Millis time);

bool zoomToggle(const Touch& touch);

// Ends the HUD's overview, if it is on.
void resetZoom();

} // namespace standto
