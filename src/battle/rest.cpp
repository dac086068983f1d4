/*
 * Moves a soldier between waking and sleeping and takes fatigue off him while he sleeps. Falling
 * asleep ends his job and any fight or march; waking either puts him on his feet where he lay or,
 * after a nap in a bed, sends him walking out of the farmhouse. Both changes finish by refreshing
 * the cursor and the fire ranges, which depend on who is awake.
 */
#include "battle/rest.h"

#include "battle/movement.h"
#include "platform/random.h"
#include "state/game_state.h"
#include "state/measure.h"
#include "state/soldier_display.h"
#include "state/soldiers.h"
#include "state/sounds.h"
#include "state/stats_display.h"
#include "state/structures.h"

namespace standto {
namespace {

// From the farmhouse.
constexpr Vec2 wakeSpots[] = {
    {220, -128}, {220, -64},  {220, 0}, {220, 64}, {220, 128}, {-220, -128}, {-220, -64}, {-220, 0},
    {-220, 64},  {-220, 128}, {0, 200}, {0, -200}, {64, 200},  {-64, 200},   {64, -200},  {-64, -200},
};

void dropEverything(Unit& unit) {
    unit.isMoving = false;
    unit.isReloading = false;
    unit.isInMelee = false;
    unit.isInMeleeWith = {};
}

// His marker is put on the chosen spot at once, while he himself takes two seconds to walk there.
void walkOutOfFarmhouse(Unit& unit) {
    const Vec2 spot = farmhouse().position() + pickOne(wakeSpots);
    unit.selectedUnit.at(spot);
    unit.facing = getOrientation(spot, farmhouse().position());
    movingTheUnitGFX(unit, spot, 2000ms);
}

void getUp(Unit& unit) {
    const bool wasOnAWall = unit.workingOnBarricadeID > 0 || unit.workingOnObstacleID > 0;
    // In the planning stage a man still linked to a wall goes straight back to mending it; at
    // other times he just stands.
    if (inSession(PlaySession::planning) && wasOnAWall) {
        unit.isWorking = true;
        setUnitAction(unit, Action::fix);
    } else {
        standIdle(unit);
    }
}

} // namespace

void forceUnitToRest(Unit& unit) {
    if (oneIn(3)) playAudioFile("sleeping.mp3");
    unit.isResting = true;
    if (unit.isWorking) endJob(unit);
    dropEverything(unit);
    setUnitAction(unit, Action::rest);
    unit.selectedUnit.tint(white).releaseFocus(); // calls off any drag of him
    recallCursor(unit);
    seeUnitFireRange();
}

void forceUnitToWake(Unit& unit) {
    // Must be read before the flag is cleared below, or he would never be sent out of the
    // farmhouse.
    const bool wasInBed = unit.isNappingInABed;
    unit.isResting = false;
    unit.isNappingInABed = false;
    recallCursor(unit);
    wasInBed ? walkOutOfFarmhouse(unit) : getUp(unit);
    seeUnitFireRange();
}

void restingGuysGetSleep(Unit& unit) {
    // Tested before the subtraction, so the step that uses up his fatigue does not wake him. With
    // 3 left and a recovery of 5 he drops to -2, and the next call gets him up.
    if (unit.fatigue <= 0) {
        playAudioFile("awake.mp3");
        return forceUnitToWake(unit);
    }
    const int recovery = restRecoveryBase + unit.healthLevel + (unit.isNappingInABed ? game.bedRestBonus : 0);
    unit.fatigue -= recovery;
    setUnitAction(unit, Action::rest);
    showFatigue(unit);
}

void resetUnitValues() {
    for (Unit& unit : game.unit) {
        dropEverything(unit);
        endJob(unit);
        unit.isResting = false;
        unit.inMyAttackArea.clear();
        standIdle(unit);
        bringToFront(unit);
    }
    seeUnitFireRange();
}

} // namespace standto
