/*
 * Runs one tick of a soldier's life. A sleeper merely rests; a man awake is promoted if he has
 * earned it, works, mends his wall, calls for what he lacks and drops asleep when exhausted.
 * Health is checked last, for both kinds, and a man without any is removed after a short delay.
 * Mending and sleeping themselves are done by repair.cpp and rest.cpp.
 */
#include "battle/upkeep.h"

#include <algorithm>

#include "battle/melee.h"
#include "battle/repair.h"
#include "battle/rest.h"
#include "platform/random.h"
#include "state/effects.h"
#include "state/later.h"
#include "state/soldier_display.h"
#include "state/soldiers.h"
#include "state/sounds.h"
#include "state/stats_display.h"
#include "state/structures.h"

namespace standto {
namespace {

constexpr int repairPerFixLevel = 20;

// One row for each need, so that callForHelp can treat them alike; done points at the flag in Unit
// that belongs to the need.
struct Warning {
    bool (*isDue)(const Unit&);
    bool Unit::*done; // until a supply or a potion clears it
    const char* voice;
    const char* icon;
};

constexpr Warning warnings[] = {
    {isWounded, &Unit::healthWarningDone, "medic.mp3", "warningHealth.png"},
    {isLowOnAmmo, &Unit::ammoWarningDone, "needAmmo.mp3", "warningAmmo.png"},
    {[](const Unit& unit) { return unit.fatigue > 75; }, &Unit::fatigueWarningDone, "tired1.mp3",
     "warningSleep.png"},
};

void floatOffTheTop(Object icon, Millis time) {
    game.temporaryInfoItems.add(icon.alpha(0.8).in(game.infoGroup));
    tween(icon, time, {.y = 0, .scale = 3, .alpha = 0}).thenRemove();
}

// One who has mastered a skill earns no star in battle; the planning stage gives it to him.
void promote(Unit& unit) {
    if (unit.experience < 100) return;
    const int bestSkill = std::max({unit.fireLevel, unit.meleeLevel, unit.healthLevel, unit.fixLevel});
    // With his stars full he is held at 100, so the figure does not climb on.
    if (unit.levelStars == maximumStars) {
        unit.experience = 100;
    } else if (bestSkill < maximumSkill) {
        awardStar(unit);
    }
}

void work(Unit& unit) {
    tireFromWork(unit);
    showFatigue(unit);
    learnFromWork(unit);
}

// The link alone decides, so he is mending already while he walks to the job.
void repair(const Unit& unit) {
    // No job gives null, and he has nothing to mend.
    Structure* job = jobOf(unit);
    if (!job) return;
    // The mend that makes it whole does not free the workers; the next call finds it undamaged and
    // does so.
    if (!job->isDamaged()) return finishRepair(*job);
    int amount = repairPerFixLevel * unit.fixLevel;
    // The goal is filled exactly: with 30 missing, a man of fix level 3 adds 30 and not 60. A wall
    // gets the full 60 and may end above its maximum.
    if (job->objType == ObjType::enemyGoal) amount = std::min(amount, job->maxHealth - job->health);
    mend(*job, amount);
    afterInLevel(rollMillis(0, 2000), [] { playAudioFile("fixing.mp3"); });
}

void callForHelp(Unit& unit) {
    for (const Warning& warning : warnings) {
        // The flag is set with the first warning, so a lasting need does not raise a new icon on
        // each tick.
        if (unit.*warning.done || !warning.isDue(unit)) continue;
        unit.*warning.done = true;
        // The voice is left to chance, but the icon appears either way.
        if (oneIn(2)) playAudioFile(warning.voice);
        raiseWarningIcon(warning.icon, unit.position());
    }
}

void stayAwake(Unit& unit) {
    promote(unit);
    if (unit.isWorking) work(unit);
    repair(unit);
    callForHelp(unit);
    if (unit.fatigue >= 100) {
        unit.fatigue = 100;
        // A man on the march stays up at 100 and falls asleep on the first tick that finds him
        // standing.
        if (!unit.isMoving) forceUnitToRest(unit);
    }
}

void sleepOn(Unit& unit) {
    setUnitAction(unit, Action::rest);
    if (game.loopCycleCounter == ticksPerCycle) restingGuysGetSleep(unit);
}

void removeTheUnit(Unit& unit) {
    bloodBalls(unit.position(), Blood::human, Size::large);
    bloodSplatter(unit.position(), Blood::human, Size::large);
    setUnitAction(unit, Action::die);
    makeDeadUnit(unit.position());
    playAudioFile(pickOne({"humanDie1.mp3", "humanDie2.mp3"}));
    --game.stillLivingUnits;
    endJob(unit);
    // Comes last, because the steps above still need his position and his job.
    removeUnit(unit.myNumber);
}

void die(Unit& unit) {
    // The zombie is let go at once, without waiting for the body to be removed.
    if (Zombie* killer = find(unit.isInMeleeWith)) resumeMovingZombie(*killer);
    if (unit.isSharpShooter) unit.isDead = true;
    afterWith(unit.isSharpShooter ? 1000ms : 200ms, unit, removeTheUnit);
}

} // namespace

void upkeep(Unit& unit) {
    unit.isResting ? sleepOn(unit) : stayAwake(unit);
    if (unit.health <= 0) die(unit);
}

void awardStar(Unit& unit) {
    ++unit.levelStars;
    unit.experience = 1;
    floatOffTheTop(image("informationPanelStar.png", unit.position()), 5000ms);
}

void raiseWarningIcon(const char* file, Vec2 at) {
    floatOffTheTop(image(file, at).scale(0.5), 10000ms);
}

bool isWounded(const Unit& unit) {
    return unit.health < 50;
}

bool isLowOnAmmo(const Unit& unit) {
    return unit.ammoCount <= 5;
}

} // namespace standto
