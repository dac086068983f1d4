// The tools that cost money: healing, ammunition, new barricades and new soldiers.
#include <algorithm>

#include "battle/jobs.h"
#include "orders/dragging.h"
#include "state/battlefield.h"
#include "state/counters.h"
#include "state/feedback.h"
#include "state/game_state.h"
#include "state/hud.h"
#include "state/measure.h"
#include "state/soldier_display.h"
#include "state/soldiers.h"
#include "state/sounds.h"
#include "state/stats_display.h"
#include "state/structures.h"
#include "state/walls.h"

namespace standto {
namespace {

constexpr const char* tooPoor = "You don't have enough MONEY!!";
constexpr int healthPerKit = 50;
constexpr int roundsPerClip = 40;
constexpr int tutorialSquad = 5;

// Makes no check of its own, so each caller compares the money with the price before coming here.
void pay(int price, Vec2 at, const char* sound) {
    playAudioFile(sound);
    moneySpendAlert(price, at);
    deductMoneyDisplay(price);
}

// The cap means that a soldier at 80 ends at 100, not 130, for the same price as one who gets the
// full 50.
void heal(Unit& unit) {
    if (game.money < healthUpCost) return genericTextWarning(tooPoor);
    pay(healthUpCost, unit.position(), "healing.mp3");
    unit.health = std::min(unit.health + healthPerKit, 100);
    unit.healthWarningDone = false;
    createUnitIconsAndInfoBars(unit);
}

void showClipsLeft() {
    const Object figure =
        text(std::to_string(game.maximumSupplyOfAmmo), {contentWidth - 100, freshAmmoSpot.y}, 35).outlined();
    fadeAway(game.flourishes.add(figure.anchor(rightMiddle).tint({1, 0.7, 0})), 2000ms);
}

// One clip comes off the common supply before showClipsLeft reads it, so the figure that floats up
// is already the new count. A soldier with 75 rounds ends at 100, not 115.
void resupply(Unit& unit) {
    if (game.money < freshAmmoCost || game.maximumSupplyOfAmmo <= 0) return genericTextWarning(tooPoor);
    pay(freshAmmoCost, unit.position(), "ammo.wav");
    --game.maximumSupplyOfAmmo;
    showClipsLeft();
    unit.ammoCount = std::min(unit.ammoCount + roundsPerClip, 100);
    unit.ammoWarningDone = false;
    createUnitIconsAndInfoBars(unit);
    seeUnitFireRange();
}

// Every soldier under the tool is served, and charged, on his own.
template <void (*serve)(Unit&)>
void serveThoseUnder(Object tool) {
    // The money is tested again within each call of serve, so when it is short the soldiers who
    // come first in this order are served first.
    for (Unit& unit : game.unit) {
        if (hasOverlapped(tool, unit.meleeRange)) serve(unit);
    }
}

// Asked both by the drop (build and hire) and by the tint in dragNewUnit, so a soldier held in red
// is one that hire would turn away. Soldiers count by their melee range, barricades and obstacles
// by their icons.
bool isOverTakenGround(Object tool) {
    const auto isUnder = [tool](Object part) { return hasOverlapped(tool, part); };
    return std::ranges::any_of(game.unit, isUnder, &Unit::meleeRange) ||
           std::ranges::any_of(game.barricade, isUnder, &Barricade::icon) ||
           std::ranges::any_of(game.obstacle, isUnder, &Obstacle::icon);
}

// Everything that can refuse comes before anything is made or paid for. The builder is picked
// first of all, so no barricade is put up and charged without someone to work on it.
void build(Object tool) {
    if (isOverTakenGround(tool)) return;
    if (game.money < barricadeCost) return genericTextWarning(tooPoor);
    const Vec2 at = onField(tool.position());
    Unit* builder = pickBestBuilder(at);
    if (!builder) return genericTextWarning("NO UNITS AVAILABLE!!");

    Barricade& barricade = makeBarricade(game.barricade.nextNumber(), {.position = at});
    releaseWorkers(barricade, Action::wait); // anyone still linked to a fallen one of the same number
    pay(barricadeCost, at, "placeObject.aiff");
    assignJob(*builder, barricade);
    positionUnitByTask(barricade, *builder);
}

void hire(Object tool) {
    if (isOverTakenGround(tool)) return;
    if (game.money < unitCost) return genericTextWarning("You don't have enough money!!!");
    // Counted afresh so that the limit is held against the soldiers there are now. The last hire
    // allowed is the one made at maximumUnits - 1.
    game.stillLivingUnits = game.unit.count();
    if (game.stillLivingUnits >= maximumUnits) return genericTextWarning("20 UNITS MAXIMUM!!! Sorry :(");

    const Vec2 at = onField(tool.position());
    makeUnit(game.unit.nextNumber(), newRecruit(at));
    pay(unitCost, at, "placeObject.aiff");
}

// Only the start of a touch can be refused, so the warning comes at most once in a touch, and its
// later phases go on to dragTool.
bool tutorialRefuses(const Touch& touch, bool hasEnough, const char* refusal) {
    const bool refuses =
        touch.phase == Phase::began && inSession(PlaySession::planningStageTutorial) && hasEnough;
    if (refuses) genericTextWarning(refusal, messageSpot, 45, 1000ms);
    return refuses;
}

} // namespace

// With heal as a template argument, serveThoseUnder becomes a plain function of the tool alone,
// the same shape as build and hire.
bool dragHealthUp(const DragTool& tool, const Touch& touch) {
    return dragTool(tool, touch, serveThoseUnder<heal>);
}

bool dragFreshAmmo(const DragTool& tool, const Touch& touch) {
    return dragTool(tool, touch, serveThoseUnder<resupply>);
}

bool dragNewBarricade(const DragTool& tool, const Touch& touch) {
    if (tutorialRefuses(touch, game.barricade.highest() > 0, "You already placed the BARRICADE!")) {
        return false;
    }
    return dragTool(tool, touch, build, [](Object held) { checkForSpace(held); });
}

bool dragNewUnit(const DragTool& tool, const Touch& touch) {
    // With a squad of 5, a highest number of 4 still lets a soldier be dragged out, and 5 refuses.
    if (tutorialRefuses(touch, game.unit.highest() >= tutorialSquad, "You already placed FIVE UNITS!")) {
        return false;
    }
    return dragTool(tool, touch, hire, [](Object held) { held.tint(isOverTakenGround(held) ? red : white); });
}

} // namespace standto
