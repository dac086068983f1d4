// The blows that a halted zombie trades with a soldier and rains on a wall.
#pragma once

#include "state/records.h"

namespace standto {

// Halts both, face to face. The fight itself is a matter for the ticks.
void lockInMelee(Unit& unit, Zombie& zombie);

// One round against its partner, its obstacle and its barricade. If one of them has gone, it walks on.
void meleeExchange(Zombie& zombie);

// A soldier who walks away leaves nobody fighting him.
void breakOffMelee(Unit& unit);

// A barricade carried off a zombie no longer holds it. The zombie breaks another that it stands against, or
// with nothing left to fight walks on, as it would had the barricade fallen.
void breakOffSiege(const Barricade& barricade);

// Whether it has a partner or a target, even one that has gone since.
bool hasAFight(const Zombie& zombie);

void haltZombie(Zombie& zombie);

// Frees every soldier who is locked with it. Its walk stays paused.
void endHalt(Zombie& zombie);

// The same, but it also forgets its targets and walks on.
void resumeMovingZombie(Zombie& zombie);

// The jolt of a lock takes its icon off its walk, and this sends it on again to the zombie's building, at
// once. A caller that holds the walk holds it afterwards.
void sendIconOn(const Zombie& zombie);

} // namespace standto
