// Potions and purses that turn up near the edges of the field for a soldier to fetch.
#pragma once

#include "state/records.h"

namespace standto {

// One tick's chance of a new one.
void spawnPickUp();

PickUp& makePickup(PickUpKind kind, Vec2 at);
void pickUpReward(PickUp& pickUp);
void removePickUp(int number);

} // namespace standto
