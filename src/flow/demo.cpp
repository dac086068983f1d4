/*
 * Plays a battle without a player. loadDemo builds the field, sets up the wave and the view, and
 * starts a timer whose ticks spawn zombies and give soldiers and zombies their moves after random
 * delays. The demo ends when the ticks run out or the pause button is tapped; both go through
 * leaveDemo, which stops the timer, darkens the screen and then hands over to purge.
 */
#include "flow/demo.h"

#include "battle/rifle_fire.h"
#include "flow/demo_field.h"
#include "orders/credits.h"
#include "platform/random.h"
#include "state/battlefield.h"
#include "state/counters.h"
#include "state/effects.h"
#include "state/handlers.h"
#include "state/hud.h"
#include "state/later.h"
#include "state/memory_report.h"
#include "state/screens.h"
#include "state/sheets.h"
#include "state/sounds.h"
#include "state/spawning.h"
#include "state/time_of_day.h"
#include "state/zombies.h"
#include "state/zoom.h"

namespace standto {
namespace {

constexpr int creditsTick = 10;
// At the demo's interval of 1000 ms this makes the show last a little over a hundred seconds.
constexpr int lastTick = 100;
constexpr int ticksPerDepthSort = 10;
constexpr Millis zoomTime = 4800ms;

void goToPurge(Object curtain) {
    curtain.remove();
    game.creditsText.remove();
    // Undoes what the demo changed: the alerts were hidden by showOnlyTheField, and the tick
    // counts and interval were set by setUpEndlessWave.
    game.alertGroup.show();
    game.currentTick = 0;
    game.tickMarker = 0;
    game.gameLoopInterval = battleTickInterval;
    purge();
}

void leaveDemo(Object buttons) {
    setLoopVolumes({0.6, 0, 0});
    fadeBattleNoise(0, 2000ms);
    // Stopped first, so that no further tick can spawn zombies or leave the demo a second time
    // during the fade.
    game.demoLoopTimer.cancel();
    buttons.remove();

    const Object curtain =
        rectangle({0, 0}, {3000, 3000}).tint(black).alpha(touchable).fillLetterbox().blockInput();
    tween(curtain, 2000ms, {.alpha = 1});
    // The screen is black after 2000 ms; the purge waits another 2000 ms behind the curtain.
    after(4000ms, [curtain] { goToPurge(curtain); });
}

// The view stays zoomed out while the button is held. Only sideways movement counts as sliding
// off: 40 to one side still holds it, 41 zooms back, as does lifting the finger.
bool demoZoomToggle(const Touch& touch) {
    const bool hasSlidOff = touch.phase == Phase::moved && std::abs(touch.at.x - zoomButtonSpot.x) > 40;
    if (touch.phase == Phase::began) {
        zoomOut(zoomTime, {985, 0.3}, {1035, 0.27});
    } else if (touch.phase != Phase::moved || hasSlidOff) {
        zoomBack(zoomTime);
    }
    return true;
}

void thump(const Wall& wall) {
    jiggle(wall);
    wallHitFX(wall);
}

// All show: no health is lost on either side.
void strike(Zombie& zombie) {
    if (zombie.isInMeleeWith) animate(zombie, Action::melee);
    if (const Obstacle* obstacle = find(zombie.myObstacleTarget)) {
        turnZombie(zombie, obstacle->position(), Action::melee);
        thump(*obstacle);
    }
    if (const Barricade* barricade = find(zombie.myBarricadeTarget)) {
        // At a barricade he swings on about half of the turns and otherwise stands waiting.
        const bool swings = oneIn(2);
        turnZombie(zombie, barricade->position(), swings ? Action::melee : Action::wait);
        if (swings) thump(*barricade);
        thump(*barricade);
    }
}

void shoot(Unit& unit) {
    // Up to half a second has passed since demoLoop looked, and fireAtRandomTarget needs a list
    // with something in it. He draws once; if that zombie has gone, he does not fire this time.
    if (!unit.inMyAttackArea.empty()) fireAtRandomTarget(unit);
}

void demoLoop(Object buttons) {
    checkMemory();
    if (++game.currentTick % ticksPerDepthSort == 0) depthSort(game.spriteGroup);
    advanceSpawnCycle();
    if (game.zombie.highest() < 3 * maximumZombiesAlive) spawnZombie();
    // The rest of this tick still runs after leaving; it is the following ones that are called
    // off.
    if (game.currentTick > lastTick) leaveDemo(buttons);
    if (game.currentTick == creditsTick) playCredits();

    for (Zombie& zombie : game.zombie) {
        if (zombie.isHalted) afterWith(rollMillis(0, 1000), zombie, strike);
    }
    for (Unit& unit : game.unit) {
        // Shots add fatigue, so it is wiped on each tick and nobody tires during the show.
        unit.fatigue = 0;
        // Unlike mayFire in rifle_fire.cpp, this does not ask about isWorking, so a man with a job
        // at a wall shoots too.
        const bool isReady = !unit.isReloading && unit.ammoCount > 0 && !unit.isInMelee && !unit.isMoving;
        if (isReady && !unit.inMyAttackArea.empty()) afterWith(rollMillis(1, 500), unit, shoot);
    }
}

void setUpEndlessWave() {
    game.zombiesPerTick = 5;
    game.zombieSpawnRate = 1;
    game.attackFromRight = game.attackFromLeft = game.attackFromTop = game.attackFromBottom = true;
    game.fatZombiesWillBeSpawned = game.leaperZombiesWillBeSpawned = false;
    game.totalZombies = 1000;
    game.money = 0;
    game.gameLoopInterval = 1000ms;
    game.tickMarker = 0;
    game.currentTick = 0;
    timeOfDayFn(pickOne({TimeOfDay::day, TimeOfDay::dusk, TimeOfDay::dawn, TimeOfDay::night}));
}

void showOnlyTheField() {
    centreViewOn(mapCentre, 1000ms);
    uiOffScreen();
    hideControls();
    setGameLook();
    game.alertGroup.hide();
    game.infoGroup.show();
}

} // namespace

void loadDemo() {
    game.playSession = PlaySession::demo;
    game.statsDisplayFlag = StatsDisplay::off;
    setUpDemoField();
    // Has to come before the timer is started below, because it sets the interval that the timer
    // reads.
    setUpEndlessWave();
    showOnlyTheField();

    setLoopVolumes({0.4, 0.3, 0.2});
    audio::stop(battleNoiseChannel);
    // Begins almost silent and swells to 0.4 over eight seconds.
    startBattleNoise(0.1);
    fadeBattleNoise(0.4, 8000ms);

    const Object buttons = group();
    image("pauseButton.png", contentSize - Vec2{64, 64}).scale(0.75).in(buttons).onTap([buttons] {
        leaveDemo(buttons);
    });
    image("zoomButton.png", zoomButtonSpot).scale(0.75).in(buttons).onTouch(demoZoomToggle);
    game.demoLoopTimer = every(game.gameLoopInterval, [buttons] { demoLoop(buttons); });
}

} // namespace standto
