/*
 * Runs one tick of the planning stage, on the timer that `planningStage` starts. Each tick
 * advances the counters, lets every soldier work or rest, pays income from the buildings, and then
 * decides whether the wave grows. The soldiers come before the count of sleepers, so one who is
 * sent to rest in this tick is already counted. Tiredness of the player's patience and a sleeping
 * squad feed the same alarm level in `growWave`.
 */
#include "flow/planning_loop.h"

#include <algorithm>

#include "flow/countdown.h"
#include "flow/planning_work.h"
#include "platform/random.h"
#include "state/battlefield.h"
#include "state/counters.h"
#include "state/feedback.h"
#include "state/game_state.h"
#include "state/measure.h"
#include "state/stats_display.h"

namespace standto {
namespace {

// In ticks: after the first the wave grows every time; after the second the countdown starts.
constexpr int patienceRunsThin = 200;
// Both limits are passed, not reached: with 3000 ms between ticks, tick 201 comes about 603
// seconds into a fresh level and tick 211 about 633.
constexpr int patienceRunsOut = 210;

void displayingMoneyEarned(const EnemyGoal& goal, int earned, int atFullHealth) {
    const auto rise = [&](Object item, double xOffset) {
        game.temporaryInfoItems.add(item.at(goal.position() + Vec2{xOffset, 0}).in(game.alertGroup));
        tween(item, 2000ms, {.y = goal.position().y - 150, .alpha = 0}).thenRemove();
    };
    rise(text(std::to_string(earned), {}, 45).bold().outlined().tint(yellow.withAlpha(0.75)), 0);
    rise(image("scoreIconMoney.png", {}).tint(yellow.withAlpha(0.5)), -45);
    if (earned == atFullHealth) return;
    // The loss is negative: a building that earns 70 where full health gives 100 shows -30 between
    // the red brackets.
    rise(text(std::to_string(earned - atFullHealth), {}, 40).bold().outlined().tint(red.withAlpha(0.75)), 90);
    rise(text("(      )", {}, 40).bold().outlined().tint(red.withAlpha(0.75)), 100);
}

void collectIncome() {
    for (const EnemyGoal& goal : game.enemyGoal) {
        // The farmhouse is told apart by its address, not by its contents. At 6600 health it earns
        // 66, and any other building earns 100.
        const double healthPerCoin = &goal == &farmhouse() ? 100 : 66;
        const int earned = roundHalfUp(goal.health / healthPerCoin);
        displayingMoneyEarned(goal, earned, roundHalfUp(enemyGoalMaxHealth / healthPerCoin));
        game.money += earned;
    }
    updateTheMoneyDisplay();
}

void soundAlarm(const char* words) {
    genericTextWarning(words, {screenCentre.x + 30, contentHeight - 64}, 30);
}

void growWave(bool tooManySleeping) {
    const int tick = game.planningStageLoopTickCounter;
    // Each condition that holds adds one. At tick 205 with someone awake the alarm is 1, so the
    // wave grows at once and shows orange; at tick 211, or with everyone asleep as well, it is at
    // least 2 and shows red.
    const int alarm = tooManySleeping + (tick > patienceRunsThin) + (tick > patienceRunsOut);
    const int chanceOfAnotherZombieBeingAddedToTotalZombie = alarm > 0 ? 1 : game.level > 25 ? 15 : 20;
    if (!oneIn(chanceOfAnotherZombieBeingAddedToTotalZombie)) return;

    game.totalZombies += game.level < 20 ? 1 : 2;
    updateTheZombiesLeftToKillDisplay(alarm == 0 ? green : alarm == 1 ? orange : red);
    zombieCountWarning();
}

} // namespace

void planningStageLoop() {
    ++game.planningStageLoopTickCounter;
    // Alternates 1, 2, 1, 2 from a start of 0. It must change before `planningUpkeep`, which reads
    // it to tell work ticks from rest ticks.
    game.loopCycleCounter = game.loopCycleCounter % 2 + 1;
    depthSort(game.spriteGroup);
    depthSort(game.unitIconGroup);

    for (Unit& unit : game.unit) planningUpkeep(unit);
    collectIncome();

    const auto sleepers = std::ranges::count_if(game.unit, &Unit::isResting);
    const bool tooManySleeping = game.level >= 2 && game.stillLivingUnits <= sleepers;
    if (tooManySleeping) {
        soundAlarm("EVERYONE'S SLEEPING - THEY MAY ATTACK!");
    } else {
        // Clears a colour left by an earlier tick. `growWave` comes later, so its orange or red
        // replaces this green.
        updateTheZombiesLeftToKillDisplay(green);
    }
    updateSleepingCountdown(tooManySleeping);

    if (game.planningStageLoopTickCounter > patienceRunsOut) {
        soundAlarm("OUT OF TIME. THEY'RE MASSING TO ATTACK!");
        attackWarningBar();
    }
    growWave(tooManySleeping);
    seeUnitFireRange();
}

} // namespace standto
