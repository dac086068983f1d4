// Making zombies, setting them walking, and removing them.
#pragma once

#include "state/records.h"

namespace standto {

// It enters at a random point of the edge and makes for a building.
Zombie& makeZombie(Edge edge, ObjType kind);

// Frees every soldier who is locked with it. Does nothing if there is no such zombie.
void removeZombie(int number);

// Unlocks him if it is this zombie that he is locked with, and says whether it was.
bool freeFromMelee(Unit& unit, const Zombie& zombie);

// The building that it chose, or the farmhouse once that has fallen.
EnemyGoal& goalOf(const Zombie& zombie);

// Replaces any walk that it was on.
void walkZombieTo(Zombie& zombie, Vec2 destination);

// Turns it toward a point and plays the action that way.
void turnZombie(Zombie& zombie, Vec2 toward, Action action);

// A fat zombie's burst, which hurts everything near it but the obstacles.
void splashDamageAffect(const Zombie& fatZombie);

} // namespace standto
