// What a zombie does when it walks into something.
#include <utility>

#include "battle/collapse.h"
#include "battle/leap.h"
#include "battle/melee.h"
#include "battle/rifle_fire.h"
#include "state/buildings.h"
#include "state/effects.h"
#include "state/handlers.h"
#include "state/health_bars.h"
#include "state/later.h"
#include "state/sensing.h"
#include "state/sheets.h"
#include "state/structures.h"
#include "state/walking.h"
#include "state/zombies.h"

namespace standto {
namespace {

// It is spent on the building, and does not count as killed.
void breakIn(Zombie& zombie, EnemyGoal& goal) {
    buildingStruckFX(goal);
    if (zombie.objType == ObjType::fatZombie) {
        goal.health -= 2 * zombie.meleeDamageFromZombie;
        if (game.level == firstFatZombieLevel) splashDamageAffect(zombie);
    } else {
        goal.health -= zombie.meleeDamageFromZombie;
        tintByHealth(goal);
    }
    goal.health = std::max(goal.health, 0);
    updateEnemyGoalHealthBar(goal, 1500ms);
    afterWith(200ms, zombie, [](const Zombie& spent) { removeZombie(spent.myNumber); });
}

void trample(DefenceTile& tile) {
    if (!tile.isDead) removeDefenceTile(tile);
}

template <class Kind>
void meetWall(Zombie& zombie, Ref<Kind>& target, const Kind& wall) {
    if (zombie.objType == ObjType::leaperZombie) return leaperJumps(zombie);
    haltZombie(zombie);
    target = wall;
}

void finishFeeding(Zombie& zombie) {
    if (!zombie.isHalted && !inSession(PlaySession::gamePaused)) resumeWalk(zombie);
    animate(zombie, zombie.isHalted ? Action::wait : Action::run);
}

// His death is found by the next tick. A zombie that was fighting loses its partner here, and the next tick
// lets it go without setting it walking, so its icon is put back on the walk before the walk is held.
void killSleeper(Zombie& zombie, Unit& unit) {
    if (std::exchange(zombie.isInMeleeWith, {})) sendIconOn(zombie);
    unit.health = 0;
    bloodBalls(unit.position(), Blood::human, Size::large);
    bloodSplatter(unit.position(), Blood::human, Size::large);
    pauseWalk(zombie);
    animate(zombie, Action::melee);
    afterWith(1000ms, zombie, finishFeeding);
}

void meetSoldier(Zombie& zombie, Unit& unit) {
    if (unit.isResting) return killSleeper(zombie, unit);
    if (zombie.objType == ObjType::leaperZombie) return leaperJumps(zombie);
    lockInMelee(unit, zombie);
}

void enterFieldOfFire(const Zombie& zombie, Unit& unit) {
    if (!unit.isDead) addTarget(unit, zombie);
}

} // namespace

void zombieCollision(Zombie& zombie, const Contact& contact) {
    const int number = contact.number;
    switch (objTypeOf(contact)) {
        case ObjType::enemyGoal: return breakIn(zombie, game.enemyGoal[number]);
        case ObjType::defenceTile: return trample(game.defenceTile[number]);
        case ObjType::obstacle: return meetWall(zombie, zombie.myObstacleTarget, game.obstacle[number]);
        case ObjType::barricade: return meetWall(zombie, zombie.myBarricadeTarget, game.barricade[number]);
        case ObjType::unitAttackArea: return enterFieldOfFire(zombie, game.unit[number]);
        case ObjType::unitMelee: return meetSoldier(zombie, game.unit[number]);
        default: return;
    }
}

} // namespace standto
