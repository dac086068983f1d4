// Falling asleep, sleeping and waking.
#pragma once

#include "state/records.h"

namespace standto {

// He lies down where he stands.
void forceUnitToRest(Unit& unit);

// One who was in a bed walks out of the farmhouse.
void forceUnitToWake(Unit& unit);

// One step of recovery; the first that finds him with no fatigue left wakes him.
void restingGuysGetSleep(Unit& unit);

// Clears what every soldier was doing, for a new level.
void resetUnitValues();

} // namespace standto
