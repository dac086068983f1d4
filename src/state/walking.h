// Holding and ending the walks of soldiers and zombies, each of which moves several objects at once.
#pragma once

#include "platform/tween.h"
#include "state/records.h"

namespace standto {

// His move cursor is not among them: it waits at the destination.
inline std::array<Object, 8> movingParts(const Unit& unit) {
    return {unit.sprite, unit.info, unit.attackArea, unit.meleeRange,
            unit.shadow, unit.icon, unit.debug,      unit.sharpShooterIcon};
}

inline std::array<Object, 4> movingParts(const Zombie& zombie) {
    return {zombie.sprite, zombie.shadow, zombie.icon, zombie.sharpShooterDetector};
}

void pauseWalk(const auto& figure) {
    for (Object part : movingParts(figure)) pauseTweens(part);
}

void resumeWalk(const auto& figure) {
    for (Object part : movingParts(figure)) resumeTweens(part);
}

void cancelWalk(const auto& figure) {
    for (Object part : movingParts(figure)) cancelTweens(part);
}

} // namespace standto
