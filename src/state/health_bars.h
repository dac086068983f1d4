// The bars that show for a moment under whatever has just been hit or mended.
#pragma once

#include "platform/tween.h"
#include "state/records.h"

namespace standto {

void updateEnemyGoalHealthBar(const Structure& goal, Millis time = defaultTweenTime);
void updateEnemyGoalHealthBarTextWarning(const Structure& goal, Millis time);
void updateWallHealthBar(const Structure& wall);
void updateZombieHealthBar(const Zombie& zombie);

} // namespace standto
