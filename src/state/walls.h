// The barricades that the player builds, and the obstacles that the farm came with.
#pragma once

#include "state/save_records.h"

namespace standto {

Barricade& makeBarricade(int number, const BarricadeSaveRecord& record);
void removeBarricade(int number);

// Sets its pictures and its full health; its health stays as it is.
void setBarricadeLevel(Barricade& barricade, int level);

// Whether barricades can be dragged and upgraded.
void showBarricadeHandles();
void hideBarricadeHandles();

Obstacle& makeObstacle(int number, const ObstacleSaveRecord& record);
void removeObstacle(int number);
void setUpStartingObstacles();

} // namespace standto
