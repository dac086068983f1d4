// The barricades that the player builds, and the obstacles that the farm came with.
#pragma once

#include "state/save_records.h"

namespace standto {

Barricade& makeBarricade(int number, const BarricadeSaveRecord& record);

// As makeBarricade, but without its depth sort, for whoever makes many at once and then calls
// depthSortAfterBarricades, the sort that makeBarricade ends with, once for them all.
Barricade& raiseBarricade(int number, const BarricadeSaveRecord& record);
void depthSortAfterBarricades();

void removeBarricade(int number);

// Sets its pictures and its full health; its health stays as it is.
void setBarricadeLevel(Barricade& barricade, int level);

// Whether barricades can be dragged and upgraded.
void showBarricadeHandles();
void hideBarricadeHandles();

// A new game lays these, and nothing ever adds another.
inline constexpr int startingObstacleCount = 22;

Obstacle& makeObstacle(int number, const ObstacleSaveRecord& record);
void removeObstacle(int number);
void setUpStartingObstacles();

} // namespace standto
