/*
 * Sells barricade upgrades from a panel and sends someone to build them. testBarricadeLevel is the
 * way in and turns away a barricade that is already at the top. A purchase takes the money, raises
 * the level, moves the marker and puts units to work. It does not close the panel itself, so the
 * level and the money are checked again at each tap.
 */
#include "orders/barricade_panel.h"

#include "battle/jobs.h"
#include "state/battlefield.h"
#include "state/counters.h"
#include "state/feedback.h"
#include "state/hud.h"
#include "state/later.h"
#include "state/panels.h"
#include "state/screens.h"
#include "state/structures.h"
#include "state/walls.h"

namespace standto {
namespace {

constexpr Vec2 corner{64, 90};
constexpr Vec2 exitSpot = corner + Vec2{350, 50};
// Going from level 0 to level 1 costs 250, and from level 3 to level 4 costs 1250. There is no
// price for the top level, so it must not be used as an index.
constexpr int upgradePrices[topBarricadeLevel] = {250, 500, 750, 1250}; // by the level that it has

// Each level is 80 lower on the panel: level 1 is at y = 90 + 160 = 250.
Vec2 levelMarkerSpot(const Barricade& barricade) {
    return corner + Vec2{360, 80.0 * (barricade.level + 1)};
}

// An upgrade raises only its full health, so someone has to build it up to that.
void putMenToWork(Barricade& barricade) {
    for (Unit& unit : game.unit) {
        if (worksOn(unit, barricade)) unit.isWorking = true;
    }
    // There may be no builder to send; then only the units already on this barricade work on it.
    if (Unit* builder = pickBestBuilder(barricade.position())) {
        assignJob(*builder, barricade);
        positionUnitByTask(barricade, *builder);
    }
}

void upgradeTheBarricade(Barricade& barricade, Object levelMarker) {
    // testBarricadeLevel checks this too, but the top can be reached while the panel is open. It
    // also keeps the index into the prices in range.
    if (barricade.level == topBarricadeLevel) return genericTextWarning("You're maxed-up");
    const int price = upgradePrices[barricade.level];
    if (game.money < price) {
        return genericTextWarning("Not Enough Money!", messageSpot + Vec2{100, 0}, 40, 1000ms);
    }

    game.money -= price;
    moneySpendAlert(price, barricade.position());
    setBarricadeLevel(barricade, barricade.level + 1);
    // Has to follow setBarricadeLevel, because levelMarkerSpot reads the level that the barricade
    // has now.
    tween(levelMarker, 1000ms, {.to = levelMarkerSpot(barricade), .alpha = 1, .ease = Ease::outElastic});
    putMenToWork(barricade);
}

void upgradeBarricade(Barricade& barricade) {
    buttonPressFX(onScreen(barricade.position()));
    const Object marker = image("progressMarker.png", barricade.position()).additive().in(game.alertGroup);
    pulse(marker, 500ms, {.scale = 1.5, .alpha = 0.2}, {.scale = 0.8, .alpha = 1});

    // This runs when the panel closes, long after upgradeBarricade has returned, so it holds its
    // own copy of the marker that pulses on the field.
    const Object panel = openPanel(Panel::barricadeUpgrade, [marker] {
        buttonPressFX(exitSpot);
        marker.remove();
        updateTheMoneyDisplay();
        showControls();
    });
    hideControls();
    game.infoGroup.hide();

    image("barricadeUpagradePanel.png", corner).anchor(topLeft).blockInput().in(panel);
    const Object levelMarker = image("levelProgressMarker.png", levelMarkerSpot(barricade)).in(panel);
    if (barricade.level == 0) levelMarker.hide();
    const auto buy = [levelMarker](Barricade& chosen) {
        upgradeTheBarricade(chosen, levelMarker);
        // Full health has gone up while health has not, so the tint has to be worked out again.
        tintByHealth(chosen);
    };
    tapZone(corner + Vec2{66, 240}, {72, 400}).onTap(with(barricade, buy)).in(panel);
    exitButton(exitSpot).onTap(closes(Panel::barricadeUpgrade)).in(panel);
}

} // namespace

void testBarricadeLevel(Barricade& barricade) {
    if (barricade.level < topBarricadeLevel) return upgradeBarricade(barricade);
    genericTextWarning("Barricade is already maxed out");
    barricade.handle().tint(white);
}

} // namespace standto
