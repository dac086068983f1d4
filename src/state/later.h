// Steps that run later, and only if what they were meant for is still there.
#pragma once

#include <functional>

#include "state/game_state.h"

namespace standto {

inline Unit* find(UnitRef ref) {
    return game.unit.find(ref);
}
inline Zombie* find(ZombieRef ref) {
    return game.zombie.find(ref);
}
inline Barricade* find(Ref<Barricade> ref) {
    return game.barricade.find(ref);
}
inline Obstacle* find(Ref<Obstacle> ref) {
    return game.obstacle.find(ref);
}
inline EnemyGoal* find(Ref<EnemyGoal> ref) {
    return game.enemyGoal.find(ref);
}
inline PickUp* find(Ref<PickUp> ref) {
    return game.pickUp.find(ref);
}

// A callback that hands the entity to the step, or does nothing once the entity has gone.
template <class Entity, class Step>
std::function<void()> with(Entity& entity, Step step) {
    return [ref = Ref<Entity>(entity), step] {
        if (Entity* stillThere = find(ref)) step(*stillThere);
    };
}

template <class Entity, class Step>
Timer afterWith(Millis delay, Entity& entity, Step step) {
    return after(delay, with(entity, step)).ownedBy(entity.object());
}

// The teardown cancels these.
inline Timer afterInLevel(Millis delay, std::function<void()> step) {
    return after(delay, std::move(step)).ownedBy(game.levelOwner);
}

inline Timer repeatInLevel(int count, Millis period, std::function<void()> step) {
    return repeat(count, period, [step = std::move(step)](int) { step(); }).ownedBy(game.levelOwner);
}

} // namespace standto
