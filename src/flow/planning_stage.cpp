/*
 * Prepares the planning stage and starts its repeating tick. Level data is loaded first, then the
 * map, controls, buildings and squad are brought into line with it, and the timer is started last.
 * How the stage was entered is read from `game.playSession`, so everything that depends on it has
 * to run before `planningStage` overwrites that value.
 */
#include "flow/planning_stage.h"

#include "battle/rest.h"
#include "flow/countdown.h"
#include "flow/planning_hints.h"
#include "flow/planning_loop.h"
#include "flow/saving.h"
#include "state/battlefield.h"
#include "state/counters.h"
#include "state/feedback.h"
#include "state/game_state.h"
#include "state/health_bars.h"
#include "state/hud.h"
#include "state/level_table.h"
#include "state/measure.h"
#include "state/soldier_display.h"
#include "state/soldiers.h"
#include "state/stats_display.h"
#include "state/structures.h"
#include "state/walls.h"

namespace standto {
namespace {

void setUpLevel() {
    const bool wasLoaded = inSession(PlaySession::loadedPlayerSave) || inSession(PlaySession::loadedAutoSave);
    game.totalexperiencePointsThisLevel = 0;
    game.zombiesKilled = 0;
    if (!wasLoaded) {
        resetUnitValues();
        // A loaded save skips this, so the player's waiting time is not given back by saving and
        // loading.
        game.planningStageLoopTickCounter = 0;
    }
    loadLevelData();
    // Comes after `loadLevelData`, so that the saved wave has the last word over the level's own
    // figures.
    if (wasLoaded) restoreSavedWave();
}

void showPlanningControls() {
    withdrawButton(game.pauseButton);
    offerStartAttackButton(2000ms);
    showSideButtons();
    game.musterButton.alpha(0.4);
    game.statsDisplayButton.alpha(0.6);
    game.gameButtonGroup.show();
    game.infoGroup.show();
    uiOntoScreen();
    attackDirectionArrows();

    updateTheZombiesLeftToKillDisplay(green);
    updateTheMoneyDisplay();
    updateTheScoreDisplay();
    displayCurrentLevel();
}

void showPlan() {
    game.backScreenForTablets.show();
    centreViewOn(mapCentre, 1000ms);
    setPauseLook();
    depthSort(game.unitIconGroup);
    depthSort(game.structureIconGroup);
    game.statsDisplayFlag = StatsDisplay::off;
    dontSeeUnitFireRange();
}

void reviewStructures() {
    for (const EnemyGoal& goal : game.enemyGoal) {
        refreshTint(goal);
        // An undamaged building is set back to white explicitly, or the grey from earlier damage
        // would stay on its footprint.
        goal.footprint.tint(goal.isDamaged() ? grey(goal.soundness()) : white);
        updateEnemyGoalHealthBar(goal, 6000ms);
        updateEnemyGoalHealthBarTextWarning(goal, 6000ms);
    }
    for (const Barricade& barricade : game.barricade) refreshTint(barricade);
    for (const Obstacle& obstacle : game.obstacle) refreshTint(obstacle);
    showBarricadeHandles();
}

// After the first two attacks they are forgiven some of their fatigue.
void reviewSquad() {
    // A fatigue of 61 becomes 46 on level 3, from 45.75; on levels other than 2 and 3 the factor
    // is 1.
    const double fatigueKept = game.level == 2 ? 0.5 : game.level == 3 ? 0.75 : 1;
    for (Unit& unit : game.unit) {
        unit.fatigue = roundHalfUp(unit.fatigue * fatigueKept);
        recallCursor(unit);
        // Resting is tested first, so it wins if a soldier is marked as both resting and working.
        setUnitAction(unit, unit.isResting ? Action::rest : unit.isWorking ? Action::fix : Action::wait);
    }
    // `planningStageLoop` compares this with the number of sleepers, so it must be set before the
    // timer starts.
    game.stillLivingUnits = game.unit.count();
}

} // namespace

void planningStage() {
    if (game.level == 1 && inSession(PlaySession::newGame)) offerTutorial();
    showLevelHint();
    setUpLevel();
    // Must follow `setUpLevel`, which would otherwise no longer see that a save was loaded and
    // would reset the units and the tick count.
    game.playSession = PlaySession::planning;

    showPlan();
    showPlanningControls();
    reviewStructures();
    reviewSquad();
    pointOutNewWell();

    makeWarningBar();
    // From 0 the first tick moves the counter to 1, so each stage begins with a work tick.
    game.loopCycleCounter = 0;
    game.planningStageLoopTimer = every(3000ms, planningStageLoop);
}

} // namespace standto
