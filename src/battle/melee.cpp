/*
 * Holds zombies against a soldier or a wall, trades the blows and lets them go again. A lock or a
 * wall contact halts the zombie and records its opponent; later ticks set off single rounds. An
 * empty reference means there was no opponent, while a set one that finds nothing means the
 * opponent has gone, and that difference sends the zombie back on its way. Restarting it takes two
 * steps, because the jolt of a lock takes the icon off the walk that the rest resumes.
 */
#include "battle/melee.h"

#include "platform/random.h"
#include "platform/sensor.h"
#include "state/effects.h"
#include "state/handlers.h"
#include "state/health_bars.h"
#include "state/later.h"
#include "state/measure.h"
#include "state/sheets.h"
#include "state/soldier_display.h"
#include "state/soldiers.h"
#include "state/sounds.h"
#include "state/stats_display.h"
#include "state/walking.h"
#include "state/zombies.h"

namespace standto {
namespace {

constexpr int experiencePerRound = 5;

void showHealth(const Unit& unit) {
    statsDisplay(unit.position(), unit.health, red, Stat::health);
}

void clash(Unit& unit) {
    bloodBalls(unit.position(), Blood::human, Size::small);
    setUnitAction(unit, Action::melee);
    playAudioFile(pickOne({"melee1.mp3", "melee2.mp3"}));
}

void joltIcon(const Figure& figure, Vec2 by, Millis time) {
    // The home position is copied now, so the way back does not depend on the figure still being
    // there.
    tween(figure.icon, time, {.to = figure.position() + by})
        .then([icon = figure.icon, home = figure.position()] {
            tween(icon, 1000ms, {.to = home, .ease = Ease::outElastic});
        });
}

void tradeBlows(Zombie& zombie, Unit& unit) {
    animate(zombie, Action::melee);
    // A soldier's skills soften the blow. With damage 30, health level 2 and melee level 3 he
    // loses 30 - 4 - 12 = 14, and the zombie loses 30 in return.
    unit.health -= zombie.meleeDamageFromZombie - 2 * unit.healthLevel - 4 * unit.meleeLevel;
    clash(unit);

    zombie.health -= 10 * unit.meleeLevel;
    updateZombieHealthBar(zombie);
    bloodBalls(zombie.position(), Blood::zombie, Size::small);

    gainExperience(unit, experiencePerRound);
    unit.fatigue += meleeFatigue + game.timeOfDayFatigue - 2 * unit.meleeLevel;
    // The figures are read when the timer fires, so they show his health and experience at that
    // moment, including anything that has happened since the blow.
    afterWith(800ms, unit, [](const Unit& fighter) {
        showHealth(fighter);
        statsDisplay(fighter.position(), fighter.experience, yellow, Stat::experience);
    });
}

void batter(Zombie& zombie, Wall& wall) {
    turnZombie(zombie, wall.position(), Action::melee);
    // The wall is not removed here, even at zero; the wall checks scheduled by the tick find it
    // and bring it down.
    wall.health -= zombie.meleeDamageFromZombie;
    jiggle(wall);
    wallHitFX(wall);
    updateWallHealthBar(wall);
}

template <class Target>
void strike(Zombie& zombie, Ref<Target> target, auto blow) {
    if (!target) return;
    if (Target* stillThere = find(target)) {
        blow(zombie, *stillThere);
    } else {
        resumeMovingZombie(zombie);
    }
}

// In a pause it is ready to walk, and the resume sets it off.
void sendOn(Zombie& zombie) {
    resumeMovingZombie(zombie);
    // Resuming starts the tweens whatever the mode, so in a pause they have to be held again
    // straight away.
    if (inSession(PlaySession::gamePaused)) pauseWalk(zombie);
}

bool standsAgainst(const Zombie& zombie, const Barricade& barricade) {
    return sensorsOverlap(zombie.sprite, barricade.handle());
}

Ref<Barricade> barricadeAgainst(const Zombie& zombie) {
    for (const Barricade& barricade : game.barricade) {
        if (standsAgainst(zombie, barricade)) return barricade;
    }
    return {};
}

} // namespace

void lockInMelee(Unit& unit, Zombie& zombie) {
    haltUnit(unit);
    // The cursor marks the spot he claims. Bringing it back to where he stands frees the one he
    // was walking to.
    unit.selectedUnit.at(unit.position());
    unit.isInMelee = true;
    unit.isInMeleeWith = zombie;
    // Both are halted before the icons are jolted, so the positions the icons return to are those
    // of the fight.
    haltZombie(zombie);
    zombie.isInMeleeWith = unit;

    showHealth(unit);
    unit.facing = getImageRotation(unit.position(), zombie.position());
    clash(unit);
    joltIcon(unit, {10, 10}, 10ms);
    joltIcon(zombie, {20, 10}, 20ms);
}

void meleeExchange(Zombie& zombie) {
    zombie.meleeTimer.cancel();
    // If the partner has gone, this call clears all three references, so the two below find them
    // empty and do nothing.
    strike(zombie, zombie.isInMeleeWith, tradeBlows);
    strike(zombie, zombie.myObstacleTarget, batter);
    strike(zombie, zombie.myBarricadeTarget, batter);
}

void breakOffMelee(Unit& unit) {
    for (Zombie& zombie : game.zombie) {
        // Several zombies may hold the same soldier, so the search does not stop at the first.
        if (zombie.isInMeleeWith == unit) sendOn(zombie);
    }
    unit.isInMelee = false;
    unit.isInMeleeWith = {};
}

void breakOffSiege(const Barricade& barricade) {
    for (Zombie& zombie : game.zombie) {
        // A barricade that was moved but still touches the zombie goes on holding it.
        if (zombie.myBarricadeTarget != barricade || standsAgainst(zombie, barricade)) continue;
        // The result may be empty. The zombie then stays only if a soldier or an obstacle still
        // holds it.
        zombie.myBarricadeTarget = barricadeAgainst(zombie);
        if (!hasAFight(zombie)) sendOn(zombie);
    }
}

bool hasAFight(const Zombie& zombie) {
    return zombie.isInMeleeWith || zombie.myBarricadeTarget || zombie.myObstacleTarget;
}

void haltZombie(Zombie& zombie) {
    zombie.isHalted = true;
    pauseWalk(zombie);
    animate(zombie, Action::melee);
}

void endHalt(Zombie& zombie) {
    zombie.isHalted = false;
    for (Unit& unit : game.unit) {
        // Only soldiers who were locked with this zombie change their pose; the rest keep what
        // they are doing.
        if (freeFromMelee(unit, zombie)) setUnitAction(unit, Action::wait);
    }
}

void resumeMovingZombie(Zombie& zombie) {
    endHalt(zombie);
    // All three are dropped together, even if just one opponent has gone, because a walking zombie
    // must not keep a target that the next round would strike.
    zombie.isInMeleeWith = {};
    zombie.myBarricadeTarget = {};
    zombie.myObstacleTarget = {};

    resumeWalk(zombie);
    sendIconOn(zombie);
    turnZombie(zombie, goalOf(zombie).position(), Action::run);
}

void sendIconOn(const Zombie& zombie) {
    const Vec2 goal = goalOf(zombie).position();
    cancelTweens(zombie.icon); // the jolt may not be over yet
    // The time is worked out afresh from where the zombie stands, so that the icon reaches the
    // building along with it.
    tween(zombie.icon, walkingTime(zombie, goal), {.to = goal});
}

} // namespace standto
