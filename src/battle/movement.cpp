/*
 * Starts, re-routes, halts and ends a soldier's walk. A walk is one tween for each of his moving
 * parts, and only the sprite's carries the arrival call, so the arrival is handled once. The move
 * cursor holds the destination: a walk that has to start again cancels the old tweens and reads
 * its goal from there. On arrival he goes to bed or takes up his post, while hops and finds are
 * answered from contacts on the way.
 */
#include "battle/movement.h"

#include "battle/melee.h"
#include "battle/pickups.h"
#include "battle/rest.h"
#include "platform/random.h"
#include "state/effects.h"
#include "state/handlers.h"
#include "state/later.h"
#include "state/measure.h"
#include "state/sensing.h"
#include "state/sheets.h"
#include "state/soldier_display.h"
#include "state/soldiers.h"
#include "state/sounds.h"
#include "state/stats_display.h"
#include "state/structures.h"
#include "state/walking.h"

namespace standto {
namespace {

Vec2 offsetOf(Object part, const Unit& unit) {
    // Shadow and sharpshooter icon stand apart from the sprite. Sent to the bare destination, they
    // would drift onto it during the walk.
    return part == unit.shadow             ? shadowOffset
           : part == unit.sharpShooterIcon ? sharpShooterIconOffset
                                           : Vec2{};
}

void stopWalking(Unit& unit) {
    unit.isMoving = false;
    unit.isHeadingForANap = false;
}

void goToBed(Unit& unit) {
    forceUnitToRest(unit);
    unit.isNappingInABed = true;
}

void takeUpPost(Unit& unit) {
    impactJumpFX(unit.position());
    if (const Structure* job = jobOf(unit)) {
        unit.isWorking = true;
        unit.facing = getImageRotation(unit.position(), job->position());
    } else {
        endJob(unit); // what he was sent to may have fallen meanwhile
    }
    if (unit.isMustered) faceAwayFromFarmhouse(unit);
    // Cleared after use, so that the next ordinary arrival leaves his facing alone.
    unit.isMustered = false;
    unit.isWorking ? setUnitAction(unit, Action::fix) : standIdle(unit);
    recallCursor(unit);
    seeUnitFireRange();
}

void unitHasArrived(Unit& unit) {
    // Read first, because stopping the walk clears the flag.
    const bool isBedtime = unit.isHeadingForANap;
    stopWalking(unit);
    if (!unit.isSharpShooter) watchForTargets(unit);
    isBedtime ? goToBed(unit) : takeUpPost(unit);
}

void setOff(Unit& unit, Vec2 destination, Millis time) {
    for (Object part : movingParts(unit)) {
        const Tween walk = tween(part, time, {.to = destination + offsetOf(part, unit)});
        if (part == unit.sprite) walk.then(with(unit, unitHasArrived));
    }
    // New tweens start running at once, so a walk ordered during a pause is held here until the
    // game resumes.
    if (inSession(PlaySession::gamePaused)) pauseWalk(unit);
}

void putUnitBackInRightDisplayGroup(Unit& unit) {
    playAudioFile("placeObject.aiff");
    impactJumpFX(unit.position());
    // A second has passed since the take-off and he may have arrived meanwhile, so the pose comes
    // from his present state and not from the one before the hop.
    animate(unit, unit.isMoving ? Action::run : unit.isWorking ? Action::fix : Action::wait);
    unit.sprite.in(game.spriteGroup);
}

// He walks on while he hops.
void hop(Unit& unit, const Wall& wall) {
    if (wall.isDead) return;
    ignoreContacts(unit.attackArea);
    unit.sprite.in(game.jumpingUnitGroup);
    animate(unit, Action::hop);
    afterWith(1050ms, unit, putUnitBackInRightDisplayGroup);
}

} // namespace

void movingTheUnitGFX(Unit& unit, Vec2 destination, Millis time) {
    if (unit.isMoving) {
        // The old tweens must go before new ones are made, or both sets would drive the same
        // parts. The destination and time passed in are then replaced, so the cursor has to be in
        // place before the call.
        cancelWalk(unit);
        destination = unit.selectedUnit.position();
        time = walkingTime(unit, destination);
        acknowledgeOrder(3);
    }
    breakOffMelee(unit);
    unit.isMoving = true;
    unit.isHeadingForANap = false;
    // The targets were gathered from the place he is leaving and would be out of date as soon as
    // he moves.
    unit.inMyAttackArea.clear();
    unit.attackArea.alpha(touchable);
    setUnitAction(unit, Action::run);
    alignUnitDirectionIndicator(unit);

    setOff(unit, destination, time);
    seeUnitFireRange();
}

void replaceAttackArea(Unit& unit) {
    makeAttackArea(unit);
    if (!unit.isMoving) return;
    const Vec2 destination = unit.selectedUnit.position();
    // The new circle has no tween yet and would stay behind, so the whole walk is started again
    // with the circle among the parts.
    cancelWalk(unit);
    setOff(unit, destination, walkingTime(unit, destination));
}

void walkToCursor(Unit& unit) {
    const Vec2 destination = unit.selectedUnit.position();
    movingTheUnitGFX(unit, destination, walkingTime(unit, destination));
}

void acknowledgeOrder(int chances) {
    // With 3 chances a draw of 3 stays silent, one time in three; with 5 the draws 3 to 5 do,
    // three times in five.
    const int draw = roll(1, chances);
    if (draw == 1) playAudioFile("yesSarge.mp3");
    if (draw == 2) playAudioFile("wakeUpLad.mp3");
}

void haltUnit(Unit& unit) {
    cancelWalk(unit);
    // This clears the way to bed as well, so a man stopped on his way there has to be sent again.
    stopWalking(unit);
    unit.selectedUnit.alpha(touchable);
    seeUnitFireRange();
}

void unitJump(Unit& unit, const Contact& contact) {
    // Contacts reported in a pause or after the attack has ended must neither start a hop nor pay
    // out a find.
    if (!inSession(PlaySession::gameInProgress)) return;
    switch (objTypeOf(contact)) {
        case ObjType::barricade: return hop(unit, game.barricade[contact.number]);
        case ObjType::obstacle: return hop(unit, game.obstacle[contact.number]);
        case ObjType::pickUp: return pickUpReward(game.pickUp[contact.number]);
        default: return;
    }
}

} // namespace standto
