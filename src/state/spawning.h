// Which zombies enter the field on a tick, and from where.
#pragma once

namespace standto {

// Moves on one tick in the cycle whose first tick spawns.
void advanceSpawnCycle();

// It takes no heed of the wave's size: they keep coming until enough have been killed.
void spawnZombie();

} // namespace standto
