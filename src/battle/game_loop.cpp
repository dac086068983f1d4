/*
 * Runs one tick of an attack. It moves the counters, spawns, checks outhouses and zombies
 * directly, and hands melee rounds, wall checks and rifle fire to timers that land between ticks,
 * so a later tick reads their results. The outcome is judged last, once this tick's deaths have
 * been dealt with, and an ending stops the tick timer before the closing scenes begin.
 */
#include "battle/game_loop.h"

#include "battle/attack_end.h"
#include "battle/collapse.h"
#include "battle/melee.h"
#include "battle/pickups.h"
#include "battle/rifle_fire.h"
#include "battle/upkeep.h"
#include "battle/zombie_death.h"
#include "platform/random.h"
#include "state/battlefield.h"
#include "state/effects.h"
#include "state/handlers.h"
#include "state/later.h"
#include "state/memory_report.h"
#include "state/sounds.h"
#include "state/spawning.h"
#include "state/zombies.h"

namespace standto {
namespace {

void advanceCounters() {
    ++game.currentTick;
    advanceSpawnCycle();
    // The test comes before the increment, so the counter runs from 1 to ticksPerCycle. With a
    // cycle of 10, the tick that finds 10 clears the items and leaves 1.
    if (game.loopCycleCounter == ticksPerCycle) {
        game.loopCycleCounter = 0;
        game.temporaryInfoItems.removeAll();
    }
    ++game.loopCycleCounter;
}

void turnOnFarmhouse(Zombie& zombie) {
    walkZombieTo(zombie, farmhouse().position());
    turnZombie(zombie, farmhouse().position(), Action::run);
}

void fightOn(Zombie& zombie) {
    // A leaper gets no rounds, since it fights by jumping. For the others the roll spreads the
    // blows over the second after the tick.
    if (zombie.objType != ObjType::leaperZombie) {
        zombie.meleeTimer = afterWith(rollMillis(1, 1000), zombie, meleeExchange);
    }
    // The round set above then does no harm: with no partner and no target it has nothing to
    // strike.
    if (!hasAFight(zombie)) endHalt(zombie);
}

void footfall(const Zombie& fatZombie) {
    impactFX(fatZombie.position());
    impactJumpFX(fatZombie.position());
    playAudioFile("placeObject.aiff");
    afterInLevel(500ms, [] { playAudioFile("placeObject.aiff"); });
}

void zombiePass() {
    for (Zombie& zombie : game.zombie) {
        if (!game.enemyGoal.find(zombie.goalChoice)) turnOnFarmhouse(zombie);
        if (zombie.isHalted) {
            fightOn(zombie);
        } else if (zombie.objType == ObjType::fatZombie) {
            footfall(zombie);
        }
        if (zombie.health <= 0) dieOfWounds(zombie);
    }
}

std::optional<PlaySession> outcome() {
    // Losses come before the win: if the last zombie brings the farmhouse to zero, the attack is
    // lost even though no zombies are left to kill.
    if (farmhouse().health <= 0) return PlaySession::lostBuildingDestroyed;
    if (game.stillLivingUnits <= 0) return PlaySession::lostLastManDown;
    if (game.zombiesKilled >= game.totalZombies) return PlaySession::won;
    return std::nullopt;
}

} // namespace

void gameLoop() {
    armWatchdog();
    checkMemory();
    depthSort(game.spriteGroup);
    advanceCounters();

    spawnPickUp();
    // The gate counts numbers, not the living: gaps below the highest still count.
    if (game.zombie.highest() < maximumZombiesAlive) spawnZombie();

    // This must precede the zombie pass, so that a zombie whose outhouse falls in this tick is
    // turned on the farmhouse in the same tick.
    checkOutHouses();
    zombiePass();
    scheduleRifleFire();
    scheduleWallChecks();
    for (Unit& unit : game.unit) upkeep(unit);

    if (const auto ending = outcome()) {
        // The mode has to be set before the call below, which reads it to choose the ending.
        game.playSession = *ending;
        game.gameLoopTimer.cancel();
        leavingTheGameLoop();
    }
}

void armWatchdog() {
    // Without this the timer of the previous tick would keep running and fire although the ticks
    // are on time.
    game.failSafeTimer.cancel();
    game.failSafeTimer = every(4000ms, failSafeFunction);
}

} // namespace standto
