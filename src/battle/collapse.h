// Structures falling down. The farmhouse never does here: its fall ends the attack.
#pragma once

#include "state/records.h"

namespace standto {

void checkOutHouses();
void scheduleWallChecks();

// The smoke, splinters, noise and jolt of a blow on a building.
void buildingStruckFX(const EnemyGoal& goal);

} // namespace standto
