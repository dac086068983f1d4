/*
 * Draws short-lived bars and a warning word for whatever has just lost or gained health. Each call
 * makes new objects, puts them in the alert group, lists them in game.temporaryInfoItems and
 * starts their fade, so a later hit adds a bar and does not alter the earlier one.
 */
#include "state/health_bars.h"

#include "state/feedback.h"
#include "state/game_state.h"

namespace standto {
namespace {

void showBriefly(Object item, Millis time) {
    fadeAway(game.temporaryInfoItems.add(item.in(game.alertGroup)), time);
}

// Health of 0 or less gives no width, so the bar is left out and just its black backing shows,
// where it has one.
void showBar(Vec2 leftEnd, Vec2 size, Colour colour, Millis time) {
    if (size.x > 0) showBriefly(rectangle(leftEnd, size).anchor(leftMiddle).tint(colour), time);
}

Colour conditionOf(const Structure& goal) {
    return goal.health >= 600 ? green : goal.health >= 300 ? orange : red;
}

} // namespace

void updateEnemyGoalHealthBar(const Structure& goal, Millis time) {
    showBar(goal.position() + Vec2{-102, 120}, {enemyGoalMaxHealth / 5.0 + 4, 20}, black, time);
    showBar(goal.position() + Vec2{-100, 120}, {goal.health / 5.0, 16}, conditionOf(goal), time);
}

void updateEnemyGoalHealthBarTextWarning(const Structure& goal, Millis time) {
    showBriefly(text("HEALTH", goal.position() + Vec2{0, 150}, 30).tint(conditionOf(goal)).additive(), time);
}

void updateWallHealthBar(const Structure& wall) {
    // The backing starts 2 units further left and is 4 longer than a full bar, which leaves a rim
    // of 2 at either end. A wall at half its maxHealth draws 32 of the 64.
    showBar(wall.position() + Vec2{-42, 50}, {68, 19}, black, 750ms);
    showBar(wall.position() + Vec2{-40, 50}, {64 * wall.soundness(), 15}, green, 750ms);
}

void updateZombieHealthBar(const Zombie& zombie) {
    const bool isNormal = zombie.objType == ObjType::normalZombie;
    showBar(zombie.position() + Vec2{-50, 64}, {zombie.health / 10.0, isNormal ? 8.0 : 16.0},
            isNormal ? green : yellow, 500ms);
}

} // namespace standto
