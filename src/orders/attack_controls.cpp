// Starting, pausing and resuming an attack.
#include "battle/game_loop.h"
#include "platform/random.h"
#include "state/battlefield.h"
#include "state/counters.h"
#include "state/feedback.h"
#include "state/handlers.h"
#include "state/hud.h"
#include "state/later.h"
#include "state/panels.h"
#include "state/soldier_display.h"
#include "state/soldiers.h"
#include "state/sounds.h"
#include "state/stats_display.h"
#include "state/structures.h"
#include "state/walking.h"
#include "state/walls.h"

namespace standto {
namespace {

constexpr double battleNoiseVolume = 0.4;

// The tests are in order of precedence: a unit on the move is left alone, then rest goes before
// work, and only one with nothing to do turns away from the farmhouse and stands idle.
void standTo(Unit& unit) {
    if (game.level == 1) unit.fatigue = 1;
    bringToFront(unit);
    if (unit.isMoving) return; // he walks on into the attack
    if (unit.isResting) return setUnitAction(unit, Action::rest);
    if (unit.isWorking) return setUnitAction(unit, Action::fix);
    faceAwayFromFarmhouse(unit);
    standIdle(unit);
}

void steadyTheMen() {
    // Level 1 always gets the first recording. Later a draw of 1 or 2 picks one, and any other
    // draw stays silent.
    const int draw = game.level == 1 ? 1 : roll(1, 4);
    if (draw == 1) playAudioFile("waitForIt.mp3");
    if (draw == 2) playAudioFile("waitForIt2.mp3");
}

// Begins a new attack out of planning. The planning timer is cancelled for good, and the counters
// start from zero.
void startAttack() {
    for (Unit& unit : game.unit) standTo(unit);
    hideBarricadeHandles();
    afterInLevel(3000ms, steadyTheMen);
    game.planningStageLoopTimer.cancel();

    game.playSession = PlaySession::gameInProgress;
    game.zombiesKilled = 0;
    game.beenUsedAlreadyForRollCall = false;
    game.tickMarker = 0;
    game.loopCycleCounter = 0;
    seeUnitFireRange();

    // Saved before the loop's timer exists, so the save holds the field as planned, with no tick
    // of the attack in it. Level 1 writes the player's slot as well as the autosave.
    if (game.level == 1) saveGame();
    autoSaveGame();
    armWatchdog();
    game.gameLoopTimer = every(game.gameLoopInterval, gameLoop);
}

// Undoes what pauseGame did. The counters of the attack are left alone, so it goes on where it
// stopped.
void resumeAttack() {
    game.playSession = PlaySession::gameInProgress;
    fadeBattleNoise(battleNoiseVolume, 2000ms);
    game.emergencyRepairButton.hide();
    hideBarricadeHandles();
    for (const Unit& unit : game.unit) {
        if (unit.isMoving) resumeWalk(unit);
        bringToFront(unit);
    }
    for (const Zombie& zombie : game.zombie) {
        // A halted zombie had stopped walking for a reason other than the pause, so it is not set
        // going.
        if (!zombie.isHalted) resumeWalk(zombie);
    }
    for (const PickUp& pickUp : game.pickUp) pickUp.picture.alpha(pickUp.isCollected ? 0 : 1);
    seeUnitFireRange();
    // pauseGame cancelled the fail-safe timer, so the watchdog has to be armed again along with
    // the loop.
    armWatchdog();
    game.gameLoopTimer.resume();
}

void stopAllZombies() {
    // pauseGame also calls this a second later, and by then the player may have resumed. Without
    // the test, that late call would stop the zombies in a running attack.
    if (!inSession(PlaySession::gamePaused)) return;
    for (const Zombie& zombie : game.zombie) pauseWalk(zombie);
}

void showStateOfPlay() {
    depthSort(game.unitIconGroup);
    setPauseLook();
    for (const DefenceTile& tile : game.defenceTile) {
        if (tile.isDead) tile.tile.hide();
    }
    for (const Barricade& barricade : game.barricade) {
        if (!barricade.isDamaged()) barricade.icon.tint(white);
    }
    for (const EnemyGoal& goal : game.enemyGoal) refreshTint(goal);
    for (Unit& unit : game.unit) {
        bringToFront(unit);
        createUnitIconsAndInfoBars(unit);
    }
}

} // namespace

// One button serves to start and to resume. What both need is done first; then the session
// decides, and in any session but planning or paused nothing more happens.
void playGame() {
    interruptPlayer();
    buttonPressFX(contentSize - Vec2{80, 80});
    withdrawButton(game.startAttackButton);
    offerButton(game.pauseButton, 1000ms, pauseGame);
    removeWarningBar();

    setLoopVolumes({0, 0.3, 0.3});
    // Starts silent and swells over 8 seconds. On a resume, resumeAttack then asks for the same
    // volume within 2 seconds.
    startBattleNoise(0);
    fadeBattleNoise(battleNoiseVolume, 8000ms);

    depthSort(game.spriteGroup);
    setGameLook();
    uiOffScreen();
    setCountersAlpha(0);
    updateTheZombiesLeftToKillDisplay(red);

    if (inSession(PlaySession::planning)) {
        startAttack();
    } else if (inSession(PlaySession::gamePaused)) {
        resumeAttack();
    }
}

void pauseGame(Vec2 tap) {
    // A second tap, or one that comes when no attack is running, does nothing.
    if (!inSession(PlaySession::gameInProgress)) return;
    // Set before stopAllZombies is called, since that does nothing unless the game is paused.
    game.playSession = PlaySession::gamePaused;
    // A paused loop does not tick, and the watchdog would take it for one that had stopped by
    // itself.
    game.failSafeTimer.cancel();
    game.gameLoopTimer.pause();
    if (game.level == 1 && game.tutorialWanted && !game.pauseTutorialDone) pauseTutorial();

    buttonPressFX(tap);
    withdrawButton(game.pauseButton);
    offerStartAttackButton(1000ms);
    game.emergencyRepairButton.show();
    cancelTweens(game.moneyText);
    setCountersAlpha(1);
    uiOntoScreen();
    showStateOfPlay();
    fadeBattleNoise(0, 2000ms);
    setLoopVolumes(planningVolumes);

    for (const Unit& unit : game.unit) {
        if (unit.isMoving) pauseWalk(unit);
    }
    stopAllZombies();
    // What the last tick scheduled may still set a zombie off again.
    afterInLevel(1000ms, stopAllZombies);
}

} // namespace standto
