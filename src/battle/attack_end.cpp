/*
 * Ends an attack in two stages. First the watchdog, the controls and the noise of the fight are
 * wound down whatever the result; then the session mode, which must be set before the call, picks
 * the victory or one of two defeats. Both endings only start tweens and timers and return at once,
 * so the next screen comes from a delayed call: six seconds after a win, three after a loss.
 */
#include "battle/attack_end.h"

#include "platform/random.h"
#include "state/handlers.h"
#include "state/hud.h"
#include "state/later.h"
#include "state/measure.h"
#include "state/panels.h"
#include "state/soldier_display.h"
#include "state/sounds.h"
#include "state/walking.h"
#include "state/zombies.h"

namespace standto {
namespace {

void windDown() {
    interruptPlayer();
    // No further tick will rearm the watchdog, so left alone it would go off within four seconds.
    game.failSafeTimer.cancel();
    game.debugMode = false;
    hideSensorOutlines();
    withdrawButton(game.pauseButton);
    withdrawButton(game.startAttackButton);
    hideSideButtons();
    game.currentTick = 0;
    fadeBattleNoise(0, 3000ms);
    game.leaperJumpSprite.removeAll();
}

// Gives the fade of the sprite.
Tween fadeOut(const Zombie& zombie, Millis time) {
    for (Object part : {zombie.shadow, zombie.icon}) tween(part, time, {.alpha = 0});
    return tween(zombie.sprite, time, {.alpha = 0});
}

void defeat(void (*scene)()) {
    for (Zombie& zombie : game.zombie) {
        // The walk goes on under the fade and is cancelled only once the sprite has vanished, so
        // that nobody is seen to freeze.
        fadeOut(zombie, 2000ms).then(with(zombie, [](const Zombie& unseen) { cancelWalk(unseen); }));
    }
    const Object cover = rectangle({0, 0}, contentSize * 10).tint(black).hide().in(game.airFXGroup);
    tween(game.flourishes.add(cover), 3000ms, {.alpha = 1});
    // The same three seconds as the fade of the cover: the scene starts when the field is fully
    // black, and the cover goes just before it.
    afterInLevel(3000ms, [cover, scene] {
        cover.remove();
        scene();
    });
}

void standDown(Unit& unit) {
    if (unit.isMoving) haltUnit(unit);
    unit.fireTimer.cancel();
    unit.isInMelee = false;
    unit.selectedUnit.hide();
    if (!unit.isWorking) standIdle(unit);
}

void enemyWaveRetreats(Zombie& zombie) {
    Millis time = walkingTime(zombie, zombie.origin);
    // A normal zombie whose way home takes 8000 ms gets 4000 plus a roll, so 4001 to 6000 ms; the
    // others take their full walking time. The roll keeps the crowd from moving in step.
    if (zombie.objType == ObjType::normalZombie) time = time / 2 + rollMillis(1, 2000);
    // On its way back it would otherwise walk into walls and soldiers again and start new fights.
    ignoreContacts(zombie.sprite);
    turnZombie(zombie, zombie.origin, Action::run);
    for (Object part : movingParts(zombie)) tween(part, time, {.to = zombie.origin});
    fadeOut(zombie, time);
}

void victory() {
    // The mode has already been tested by the caller, so changing it here no longer affects which
    // ending runs.
    if (game.level == lastLevel) game.playSession = PlaySession::completed;
    for (Unit& unit : game.unit) standDown(unit);
    for (Zombie& zombie : game.zombie) {
        // The old walk has to go before the retreat starts, or two sets of tweens would pull the
        // same parts in different directions.
        cancelWalk(zombie);
        zombie.sprite.pauseAnimation();
        zombie.meleeTimer.cancel();
        afterWith(175ms, zombie, enemyWaveRetreats);
    }
    afterInLevel(2500ms, [] { playAudioFile(pickOne({"TheyRunning.mp3", "TheyRunning2.mp3"})); });
    afterInLevel(6000ms, scoringScreen);
}

} // namespace

void leavingTheGameLoop() {
    windDown();
    if (inSession(PlaySession::won)) return victory();
    defeat(inSession(PlaySession::lostBuildingDestroyed) ? lostBuildingDestroyed : lostLastManDown);
}

} // namespace standto
