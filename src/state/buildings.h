// The buildings that must be held, the graded tiles round them, and the rubble of what has fallen.
#pragma once

#include "state/save_records.h"

namespace standto {

inline constexpr int buildingCount = 3;

// The levels on which buildings 2 and 3 appear.
inline constexpr int firstWellLevel = 8;
inline constexpr int secondWellLevel = 16;

EnemyGoal& makeEnemyGoal(int number, const GoalSaveRecord& record);
EnemyGoal& makeEnemyGoal(int number); // new, on its own site
void removeEnemyGoal(int number);

void setUpDefenceTiles();
void removeDefenceTile(DefenceTile& tile); // tramples it; it stays in the list
void deleteDefenceTile(int number);
int intactDefenceTiles();

// Takes the place of any decal that has the number.
void makeDamagedBuildingDebris(int number, Vec2 at);
void removeDamagedBuildingDebris(int number);

} // namespace standto
