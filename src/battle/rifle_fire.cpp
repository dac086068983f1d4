/*
 * Turns a list of zombies in range into shots. scheduleRifleFire gives a soldier who may fire a
 * timer with a random delay; when it runs out he draws targets until he finds one that still
 * exists, and shoots. The shot costs fatigue and a round and is then rolled for a hit or a miss.
 * It also sets isReloading, which bars him from the next schedule until recoil and reload have
 * both run out.
 */
#include "battle/rifle_fire.h"

#include <algorithm>

#include "battle/zombie_death.h"
#include "platform/random.h"
#include "state/effects.h"
#include "state/gun_smoke.h"
#include "state/handlers.h"
#include "state/health_bars.h"
#include "state/later.h"
#include "state/measure.h"
#include "state/soldier_display.h"
#include "state/soldiers.h"
#include "state/sounds.h"
#include "state/stats_display.h"

namespace standto {
namespace {

struct Marksmanship {
    int damage;
    Millis reload;
};

// Indexed by fireLevel - 1, so a level must lie from 1 to maximumSkill; 0 would read outside the
// table.
constexpr Marksmanship byFireLevel[maximumSkill] = {
    {15, 1750ms}, {25, 1500ms}, {40, 1250ms}, {55, 1000ms}, {70, 750ms}};

constexpr Millis recoilTime = 250ms;

bool standsReady(const Unit& unit) {
    return unit.ammoCount > 0 && !unit.isResting && !unit.isMoving && !unit.isInMelee;
}

bool mayFire(const Unit& unit) {
    return standsReady(unit) && !unit.isReloading && !unit.isWorking && !unit.isSharpShooter;
}

void testUnitsForZombieTrespassers(Unit& unit) {
    unit.fireTimer.cancel();
    // He may have been ordered away after the timer was set.
    if (unit.isMoving) return;
    while (!unit.inMyAttackArea.empty()) {
        // A false result means that one target has been struck off the list, so the loop either
        // fires or runs out of targets.
        if (fireAtRandomTarget(unit)) return;
    }
}

void finishedReloading(Unit& unit) {
    unit.isReloading = false;
    // The shot hid his circle. It comes back only if ranges are on show and he is still fit to
    // fire.
    if (game.statsDisplayFlag == StatsDisplay::ranges && standsReady(unit)) {
        tween(unit.attackArea, 300ms, {.alpha = 0.1});
    }
}

void reloadAnimation(Unit& unit) {
    // Another order may have changed his pose during the recoil, and that pose must stay.
    if (unit.currentAction == Action::fire) setUnitAction(unit, Action::wait2);
    // This wait follows the recoil, so a man of level 1 is held for 250 + 1750 = 2000 ms after a
    // shot and one of level 5 for 1000 ms.
    afterWith(reloadTime(unit), unit, finishedReloading);
}

void hit(Zombie& zombie, Unit& unit) {
    zombie.health -= byFireLevel[unit.fireLevel - 1].damage;
    updateZombieHealthBar(zombie);
    bloodBalls(zombie.position(), Blood::zombie, Size::small);
    bloodSplatter(zombie.position(), Blood::zombie, Size::small);
    if (zombie.objType == ObjType::fatZombie && oneIn(10)) playAudioFile("takeHimDown.mp3");
    if (zombie.health <= 0) scheduleKill(zombie);

    gainExperience(unit, experiencePerHit);
    statsDisplay(unit.position() + Vec2{-20, 0}, unit.experience, yellow, Stat::experience);
    // Stops at 100, the mark at which promote in upkeep.cpp looks at him.
    unit.experience = std::min(unit.experience, 100);
}

void miss(const Zombie& zombie) {
    playAudioFile(pickOne({"bulletMisses1.mp3", "bulletMisses2.mp3"}));
    bulletMissFX(zombie.position());
}

} // namespace

void addTarget(Unit& unit, const Zombie& zombie) {
    auto& targets = unit.inMyAttackArea;
    // A zombie listed twice would be drawn twice as often by fireAtRandomTarget.
    if (std::ranges::find(targets, ZombieRef(zombie)) == targets.end()) targets.push_back(zombie);
}

void unitIdentifyNewTargets(Unit& unit, const Contact& contact) {
    addTarget(unit, game.zombie[contact.number]);
}

void scheduleRifleFire() {
    for (Unit& unit : game.unit) {
        if (!mayFire(unit)) continue;
        watchForTargets(unit);
        if (unit.inMyAttackArea.empty()) continue;
        // The random delay keeps the squad from firing in one volley.
        unit.fireTimer = afterWith(rollMillis(1, 1000), unit, testUnitsForZombieTrespassers);
    }
}

bool fireAtRandomTarget(Unit& unit) {
    const ZombieRef target = pickOne(unit.inMyAttackArea);
    Zombie* zombie = find(target);
    if (!zombie) {
        std::erase(unit.inMyAttackArea, target);
        return false;
    }
    unitShootsZombieFX(*zombie, unit);
    calculateUnitFireHit(*zombie, unit, 0);
    return true;
}

void unitShootsZombieFX(const Zombie& zombie, Unit& unit) {
    unit.facing = getImageRotation(unit.position(), zombie.position());
    setUnitAction(unit, Action::fire);
    // Set with the shot and not after the recoil, so that mayFire refuses him during both.
    unit.isReloading = true;
    unit.attackArea.hide();
    afterWith(recoilTime, unit, reloadAnimation);

    unit.fatigue = std::min(unit.fatigue + fatiguePerShot + game.timeOfDayFatigue, 100);
    showFatigue(unit);
    --unit.ammoCount;
    playAudioFile(pickOne({"rifleShot1.mp3", "rifleShot2.mp3", "rifleShot3.mp3"}));
    gunSmokeFX(unit);
}

void calculateUnitFireHit(Zombie& zombie, Unit& unit, int bonus) {
    // A fire level is worth 25 points: a roll of 60 at level 3 with no bonus makes 135, and that
    // is held against hitThreshold.
    if (roll(40, 100) + bonus + 25 * unit.fireLevel >= hitThreshold) {
        hit(zombie, unit);
    } else {
        miss(zombie);
    }
}

Millis reloadTime(const Unit& unit) {
    return byFireLevel[unit.fireLevel - 1].reload;
}

} // namespace standto
