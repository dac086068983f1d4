// Who is sent to a job, and where he stands to do it.
#pragma once

#include "state/records.h"

namespace standto {

// The nearest soldier who is free, if any is.
Unit* pickBestBuilder(Vec2 at);

// Sends him to one of eight spots round the structure.
void positionUnitByTask(const Structure& structure, Unit& unit);

// Sends him to a free spot on the sheltered side of the point. If there is none it says so and gives false.
bool positionUnitByEmergencyTask(Vec2 at, Unit& unit);

} // namespace standto
