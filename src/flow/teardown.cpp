// The one teardown: after a won level, before a load, and at the end of every game.
#include "battle/pickups.h"
#include "flow/hint_screen.h"
#include "flow/start_menu.h"
#include "state/buildings.h"
#include "state/handlers.h"
#include "state/hud.h"
#include "state/memory_report.h"
#include "state/panels.h"
#include "state/soldiers.h"
#include "state/sounds.h"
#include "state/time_of_day.h"
#include "state/walls.h"
#include "state/zombies.h"
#include "state/zoom.h"

namespace standto {
namespace {

// Works from the highest number down and asks for it afresh each time, so gaps do no harm. It ends
// only because remove brings highest() down.
template <class Entity>
void removeAll(const EntityList<Entity>& list, void (*remove)(int number)) {
    while (list.highest() > 0) remove(list.highest());
}

void stopEverything() {
    interruptPlayer();
    for (Timer loop : {game.planningStageLoopTimer, game.gameLoopTimer, game.failSafeTimer}) loop.cancel();
    // The old group goes and an empty one takes its place at once, so the next level has an owner
    // to use.
    game.levelOwner.remove();
    game.levelOwner = group();
    removeWarningBar();
    withdrawButton(game.startAttackButton);
    withdrawButton(game.pauseButton);
    game.emergencyRepairButton.hide();
    uiOffScreen();
    zoomBack(0ms);
    fadeBattleNoise(0, 500ms);
}

// Clears what belongs to one attack and leaves the farm standing. It sets the kills to zero, so
// scoreSummary, which reads them, has to run before it.
void clearLevel() {
    removeAll(game.defenceTile, deleteDefenceTile);
    removeAll(game.zombie, removeZombie);
    removeAll(game.pickUp, removePickUp);
    for (EffectList* effects :
         {&game.leaperJumpSprite, &game.temporaryInfoItems, &game.deadUnit, &game.bloodSplat, &game.muzzleFX,
          &game.dust, &game.damageHole, &game.debris, &game.bloodBall, &game.largeGunSmoke,
          &game.smallGunSmokes, &game.flourishes}) {
        effects->removeAll();
    }
    game.totalZombies = 0;
    game.zombiesKilled = 0;
}

// These are the five lists that a save records, so restoreGame finds them empty after this.
void clearFarm() {
    removeAll(game.damagedBuildingDebris, removeDamagedBuildingDebris);
    removeAll(game.enemyGoal, removeEnemyGoal);
    removeAll(game.unit, removeUnit);
    removeAll(game.barricade, removeBarricade);
    removeAll(game.obstacle, removeObstacle);
}

// Potions and their prices carry into the next game.
void endGame() {
    for (Object counter : {game.scoreText, game.moneyText, game.zombiesLeftToKillText}) counter.remove();
    stillTheLight();
    game.playerPerformanceData.clear();
    game.level = 1;
    game.score = 0;
    game.money = startingMoney;
    // The || binds before the ?:, so a lost game and the demo both lead to the hint screen, and
    // any other ending to the start menu.
    inSession(PlaySession::lost) || inSession(PlaySession::demo) ? hintScreen() : startMenu();
}

} // namespace

// How far it goes depends on game.playSession, which the caller has to set first, as
// failSafeFunction does with quit. A won level keeps its farm. A load clears the farm but goes no
// further, leaving the rest to the restore. Any other session ends the game.
void purge() {
    checkMemory();
    stopEverything();
    clearLevel();
    checkMemory();
    if (inSession(PlaySession::won)) return showBarricadeHandles();

    clearFarm();
    checkMemory();
    if (!inSession(PlaySession::loadedPlayerSave) && !inSession(PlaySession::loadedAutoSave)) endGame();
}

} // namespace standto
