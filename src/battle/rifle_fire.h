// Soldiers shooting at the zombies that have entered their attack circles.
#pragma once

#include "platform/clock.h"
#include "state/records.h"

namespace standto {

// It stays on his list until he finds it gone or moves, even if it walks out of range.
void addTarget(Unit& unit, const Zombie& zombie);

// Gives each soldier who is free to fire one shot within the next second.
void scheduleRifleFire();

// Draws one of his targets and fires. If that one has gone he forgets it instead, and this gives false.
bool fireAtRandomTarget(Unit& unit);

// The shot, with all that it costs him, and then whether it hits.
void unitShootsZombieFX(const Zombie& zombie, Unit& unit);
void calculateUnitFireHit(Zombie& zombie, Unit& unit, int bonus);

Millis reloadTime(const Unit& unit);

} // namespace standto
