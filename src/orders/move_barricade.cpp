// A barricade's handle: a drag moves the barricade to free ground, a tap offers its upgrades.
#include "battle/melee.h"
#include "orders/barricade_panel.h"
#include "orders/dragging.h"
#include "platform/random.h"
#include "state/battlefield.h"
#include "state/game_state.h"
#include "state/measure.h"
#include "state/sounds.h"
#include "state/stats_display.h"
#include "state/structures.h"

namespace standto {
namespace {

constexpr double shortestMove = 10;
constexpr double handleLift = 50;

void setDown(Barricade& barricade, Vec2 at) {
    playAudioFile("placeObject.aiff");
    barricade.place = at;
    for (Object picture : {barricade.sprite, barricade.icon}) {
        cancelTweens(picture);
        picture.at(at);
    }
    depthSort(game.spriteGroup);
    depthSort(game.unitIconGroup);
    releaseWorkers(barricade, pickOne({Action::wait, Action::wait2}));
    seeUnitFireRange();
}

void letGo(Barricade& barricade) {
    const Object handle = barricade.handle().alpha(touchable).releaseFocus();
    const bool isTap = getDistance(barricade.position(), handle.position()) < shortestMove;
    if (!isTap && !barricade.occupied.value_or(false)) setDown(barricade, handle.position());
    handle.at(barricade.position());
    breakOffSiege(barricade); // its body went with the handle, and may have left the zombies that it held
    if (isTap) testBarricadeLevel(barricade);
}

} // namespace

bool moveBarricade(Barricade& barricade, const Touch& touch) {
    const Object handle = barricade.handle();
    switch (touch.phase) {
        case Phase::began: pickUpWithFinger(handle.alpha(0.5), touch); break;
        case Phase::moved:
            followFinger(handle, touch, handleLift);
            barricade.occupied = checkForSpace(handle);
            break;
        case Phase::ended:
        case Phase::cancelled: letGo(barricade); break;
    }
    return true;
}

} // namespace standto
