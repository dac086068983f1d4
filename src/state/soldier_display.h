// How a soldier looks: what he is doing, which way he faces, and his pips and bars in the plan view.
#pragma once

#include "state/records.h"

namespace standto {

// Plays the action and replaces his status icon. A walk must be started after this, not before.
void setUnitAction(Unit& unit, Action action);

// Either of the two waiting poses.
void standIdle(Unit& unit);

// Turns his attack circle and his forward sensor the way that he faces.
void alignUnitDirectionIndicator(const Unit& unit);

void faceAwayFromFarmhouse(Unit& unit);

// Draws them afresh, unless he is walking. This is also where his health, ammunition and fatigue are
// brought back within 0 to 100.
void createUnitIconsAndInfoBars(Unit& unit);
void deleteUnitIconsAndInfoBars(Unit& unit);

} // namespace standto
