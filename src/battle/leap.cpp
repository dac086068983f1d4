/*
 * Takes a leaper from the ground to its building in timed stages. It crouches for 2500 ms as an
 * ordinary zombie, is then replaced by a bare sprite that rises and falls for 700 ms each, and the
 * building is hurt only on landing. The zombie's record is gone during the flight, so the later
 * stages work from what was captured at take-off.
 */
#include "battle/leap.h"

#include "battle/collapse.h"
#include "platform/random.h"
#include "state/health_bars.h"
#include "state/later.h"
#include "state/sheets.h"
#include "state/sounds.h"
#include "state/walking.h"
#include "state/zombies.h"

namespace standto {
namespace {

// From below its building it has to climb much further to clear the roof.
Vec2 topOfArc(Vec2 from, Vec2 to) {
    const bool fromAbove = from.y < to.y;
    // Upwards is negative. From (0, 0) to (400, 300) the top is (300, -100); from (0, 300) to
    // (400, 0) it is (200, -100), a climb of 400.
    return from + Vec2{(to.x - from.x) * (fromAbove ? 0.75 : 0.5), fromAbove ? -100.0 : -400.0};
}

void land(EnemyGoal& goal) {
    const Object crater = image("damageHole.png", goal.position() + rollPoint({-50, -100, 100, 100}));
    // Gives an alpha of 0.4 to 0.7 and a scale of 0.4 to 1, so that repeated hits do not look
    // alike.
    crater.alpha(roll(4, 7) * 0.1).scale(roll(4, 10) * 0.1).rotation(roll(1, 359));
    game.damageHole.add(crater.in(game.airFXGroup));

    // Health may drop below zero here; the checks for a fallen building compare with zero or less.
    goal.health -= leaperMeleeDamage;
    buildingStruckFX(goal);
    updateEnemyGoalHealthBar(goal, 1000ms);
}

void takeOff(const Zombie& leaper) {
    playAudioFile("screechywail.mp3");
    EnemyGoal& goal = goalOf(leaper);
    const Object flier = sprite(game.leaperZombieSheet, leaper.position()).in(game.airFXGroup);
    game.leaperJumpSprite.add(flier.play(pickAnimation(leaper.facing, Action::jump)));
    // Must follow the last use of the leaper, whose position, facing and goal are read above.
    removeZombie(leaper.myNumber);

    const auto fall = [flier, target = goal.position(), landing = with(goal, land)] {
        tween(flier, 700ms, {.to = target, .xScale = 0.65, .yScale = 0.75, .ease = Ease::inCirc}).then([=] {
            flier.remove();
            landing();
        });
    };
    tween(flier, 700ms,
          {.to = topOfArc(flier.position(), goal.position()), .scale = 2, .ease = Ease::outCirc})
        .then(fall);
}

} // namespace

void leaperJumps(Zombie& leaper) {
    // Without this it would slide on towards its building while it crouches.
    cancelWalk(leaper);
    animate(leaper, Action::prepareJump);
    afterWith(2500ms, leaper, takeOff);
}

} // namespace standto
