// Dragging a soldier's move cursor to send him somewhere.
#include "battle/movement.h"
#include "battle/rest.h"
#include "orders/dragging.h"
#include "state/feedback.h"
#include "state/game_state.h"
#include "state/measure.h"
#include "state/soldier_display.h"
#include "state/structures.h"

namespace standto {
namespace {

// A cursor let go nearer to the soldier than this counts as a tap, not as an order to march.
constexpr double shortestMove = 5;

// At a fatigue of 99 or more he is sent back to rest, whatever the session. Below that he wakes
// only while the game is in progress; in other sessions he sleeps on.
void disturbSleeper(Unit& unit) {
    if (unit.fatigue >= 99) {
        genericTextWarning("Unit is TOO TIRED to move!");
        forceUnitToRest(unit);
    } else if (inSession(PlaySession::gameInProgress)) {
        forceUnitToWake(unit);
    }
}

void stayPut(Unit& unit) {
    unit.selectedUnit.alpha(touchable);
    if (!unit.isMoving) return;
    endJob(unit);
    haltUnit(unit);
    standIdle(unit);
}

// The cursor's place is the destination, so it must already lie where he is to go. His old job
// ends before the walk starts.
void orderMove(Unit& unit) {
    ignoreContacts(unit.attackArea);
    endJob(unit);
    unit.facing = getImageRotation(unit.position(), unit.selectedUnit.position());
    unit.selectedUnit.alpha(0.5);
    acknowledgeOrder(inSession(PlaySession::gamePaused) ? 5 : 3);
    walkToCursor(unit);
}

// The distance is measured from the soldier and not from where the drag began, so dropping the
// cursor back on him halts a march.
void letGo(Unit& unit) {
    unit.selectedUnit.tint(white).releaseFocus();
    getDistance(unit.position(), unit.selectedUnit.position()) < shortestMove ? stayPut(unit)
                                                                              : orderMove(unit);
}

} // namespace

bool moveUnit(Unit& unit, const Touch& touch) {
    const Object cursor = unit.selectedUnit;
    const bool begins = touch.phase == Phase::began;
    if (begins && hasOverlapped(game.panel, cursor)) return false;
    if (!begins && !cursor.hasFocus()) return false; // the drag has been called off

    // This runs for the first touch too, so merely touching the cursor takes a working soldier off
    // his job, except in planning.
    if (unit.isWorking && !inSession(PlaySession::planning)) {
        endJob(unit);
        if (!unit.isMoving) setUnitAction(unit, Action::wait2);
    }
    if (unit.isResting) {
        disturbSleeper(unit);
        return false;
    }

    cursor.show();
    switch (touch.phase) {
        case Phase::began: pickUpWithFinger(cursor, touch); break;
        case Phase::moved:
            followFinger(cursor, touch, dragOffsetY);
            checkForSpace(cursor); // advice only: he goes wherever he is sent
            break;
        case Phase::ended:
        case Phase::cancelled: letGo(unit); break;
    }
    return true;
}

} // namespace standto
