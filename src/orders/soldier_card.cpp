/*
 * Shows one soldier's card and carries out the orders given on it. unitInformationPanel closes any
 * earlier card, opens the new one and sets game.cardUnit, game.panel and game.cardStars before the
 * stars are drawn, because drawLevelStarsToSpend works from that shared state. This also lets the
 * skills panel have the stars redrawn after one is spent. On closing, removeInfoPanel stops the
 * pulse and brings back the controls that the opening hid.
 */
#include "orders/soldier_card.h"

#include <algorithm>

#include "battle/movement.h"
#include "battle/rest.h"
#include "orders/skills_panel.h"
#include "platform/random.h"
#include "state/feedback.h"
#include "state/handlers.h"
#include "state/hud.h"
#include "state/later.h"
#include "state/measure.h"
#include "state/panels.h"
#include "state/screens.h"
#include "state/soldier_display.h"
#include "state/soldiers.h"
#include "state/sounds.h"
#include "state/stats_display.h"
#include "state/structures.h"
#include "state/walls.h"

namespace standto {
namespace {

constexpr Vec2 exitSpot = cardCorner + Vec2{350, 50};
constexpr Vec2 sharpShooterSpot = cardCorner + Vec2{260, 50};
// Below this game level the card does not offer the sharp-shooter's cross-hairs.
constexpr int firstSharpShooterLevel = 3;

// Held by handle, since cancelling all the spot's tweens would also stop it walking with him.
void pulseSpot(Object spot, Millis time, bool swells) {
    const TweenTarget wide{.scale = 1.5, .alpha = 0.4};
    const TweenTarget narrow{.scale = 0.8, .alpha = 0};
    // Each tween starts its opposite when it ends and stores the new handle, so cancelling
    // game.cardPulse stops the running one and breaks the chain.
    game.cardPulse = tween(spot, time, swells ? wide : narrow).then([=] { pulseSpot(spot, 500ms, !swells); });
}

// A bed is taken while a move cursor lies on it, which is from the order until the waking.
SleepingBed* lastFreeBed() {
    // The loop does not stop at the first free bed, since it also refreshes the occupied flag of
    // each one. With the first and third of three beds free, the third is returned; with none
    // free, null.
    SleepingBed* free = nullptr;
    for (SleepingBed& bed : game.sleepingBeds) {
        bed.occupied = std::ranges::any_of(
            game.unit, [&](const Unit& unit) { return hasOverlapped(bed.square, unit.selectedUnit); });
        if (!bed.occupied) free = &bed;
    }
    return free;
}

void sendToBed(Unit& unit, SleepingBed& bed) {
    bed.occupied = true;
    if (oneIn(2)) playAudioFile("goGetSomeRest.mp3");
    endJob(unit);
    // He is turned towards the farmhouse, though his walk ends at the bed's square, where the
    // cursor is laid.
    unit.facing = getImageRotation(unit.position(), farmhouse().position());
    unit.selectedUnit.at(bed.square.position());
    walkToCursor(unit);
    unit.isHeadingForANap = true;
}

void sleepOnOff(Unit& unit, Object restButton) {
    // This goes through the whole squad, not just the soldier on the card.
    for (const Unit& each : game.unit) each.selectedUnit.alpha(touchable);
    buttonPressFX({324, 400});
    // A sleeper is woken without any search for a bed. Only a waking soldier needs one, and if
    // none is free he and the button stay as they are.
    if (unit.isResting) {
        forceUnitToWake(unit);
        restButton.alpha(touchable);
    } else if (SleepingBed* bed = lastFreeBed()) {
        sendToBed(unit, *bed);
        restButton.show();
    } else {
        genericTextWarning("No Beds Available!", {screenCentre.x + 30, 110}, 40, 1000ms);
    }
}

void makeSharpShooter(Unit& unit, Object button) {
    buttonPressFX(sharpShooterSpot);
    button.hide();
    // Set before the attack area is replaced and the icons are redrawn, so that both can take the
    // new role into account.
    unit.isSharpShooter = true;
    replaceAttackArea(unit);
    createUnitIconsAndInfoBars(unit);
    seeUnitFireRange();
}

void drawParticulars(const Unit& unit, Object card) {
    image(unit.portrait, cardCorner + Vec2{125, 137}).in(card);
    // The three lines stand 40 apart, at 125, 165 and 205 below the corner.
    Vec2 line = cardCorner + Vec2{338, 125};
    for (const std::string& words : {unit.firstName, unit.lastName, unit.age}) {
        text(words, line, 28).wrap(200).in(card);
        line.y += 40;
    }
}

// Each bar is a picture one pixel wide, stretched to two for every point.
void drawBars(const Unit& unit, Object card) {
    const auto bar = [card](const char* file, double y, double width) {
        return image(file, cardCorner + Vec2{50, y}).anchor(leftMiddle).scale(width, 1).in(card);
    };
    // Experience of 60 makes a bar 120 wide. Anything over 100 is held at 200, so the bar keeps
    // its length.
    bar("informationPanelExperienceBar.png", 372, 2.0 * std::min(unit.experience, 100));

    const double width = 2.0 * unit.fatigue;
    // The bar swings before it settles: for a fatigue of 40 it starts at 85, shrinks to 75 and
    // comes to rest at 80.
    const Object fatigue = bar("informationPanelFatigueBar.png", 312, width + 5);
    tween(fatigue, 500ms, {.xScale = width - 5}).then([=] {
        tween(fatigue, 500ms, {.xScale = width, .ease = Ease::inOutBack});
    });
}

void addControls(Unit& unit, Object card) {
    tapZone(cardCorner + Vec2{200, 434}, {400, 80}).onTap(with(unit, unitUpgradePanel)).in(card);
    exitButton(exitSpot).alpha(touchable).onTap(closes(Panel::soldierCard)).in(card);

    // The card itself shows him awake; this lies over that while he sleeps.
    const Object rest = image("infoPanelRestingButton.png", cardCorner + Vec2{314, 309}).scale(0.5).in(card);
    // This picture is also the button, so while he is awake it is faded to touchable and not
    // hidden.
    rest.alpha(unit.isResting ? 1 : touchable).onTap(with(unit, [rest](Unit& him) {
        sleepOnOff(him, rest);
    }));

    // Once anyone in the squad is a sharp-shooter, no card offers the role.
    if (game.level < firstSharpShooterLevel || std::ranges::any_of(game.unit, &Unit::isSharpShooter)) return;
    const Object crossHairs = image("targetEnemyCursor.png", sharpShooterSpot).scale(0.5).additive().in(card);
    crossHairs.onTap(with(unit, [crossHairs](Unit& him) { makeSharpShooter(him, crossHairs); }));
}

// Puts the soldier's spot back to its normal size. The pulse is cancelled first, or it would go on
// changing the scale and alpha set here. Barricade handles and planning tools return only in
// planning.
void removeInfoPanel(Object spot) {
    buttonPressFX(exitSpot);
    game.cardPulse.cancel();
    spot.scale(1).alpha(touchable);
    showControls();
    if (!inSession(PlaySession::planning)) return;
    showBarricadeHandles();
    game.planningToolGroup.show();
}

} // namespace

void unitInformationPanel(Unit& unit) {
    // A soldier standing under the open card does not react, so a tap on the card cannot switch to
    // him.
    if (hasOverlapped(game.panel, unit.meleeRange)) return;
    // Closing comes before the session check, so a tap in another session still puts an old card
    // away. It must also precede pulseSpot, because removeInfoPanel cancels whatever pulse is
    // stored.
    closePanel(Panel::soldierCard);
    if (!inSession(PlaySession::planning) && !inSession(PlaySession::gamePaused)) return;

    // Keeps the spot itself and not the soldier, so closing does not have to look him up.
    const Object card = openPanel(Panel::soldierCard, [spot = unit.info] { removeInfoPanel(spot); });
    pulseSpot(unit.info.scale(1.25).alpha(0.5), 350ms, true);
    hideControls();
    hideBarricadeHandles();
    game.planningToolGroup.hide();

    game.cardUnit = unit;
    game.panel = image("newBritInfoPanel.png", cardCorner).anchor(topLeft).blockInput().in(card);
    game.cardStars = group().in(card);
    drawParticulars(unit, card);
    drawBars(unit, card);
    drawLevelStarsToSpend();
    addControls(unit, card);
}

// Does nothing if the soldier can't be found or the card is shut, so it may be called at any time.
// The group is emptied first, or a spent star would stay on show.
void drawLevelStarsToSpend() {
    const Unit* unit = find(game.cardUnit);
    if (!unit || !infoPanelOpen()) return;
    emptyGroup(game.cardStars);
    for (int k = 0; k < unit->levelStars; ++k) {
        // Stars stand 75 apart, the first three at 86, 161 and 236 from the corner.
        image("informationPanelStar.png", cardCorner + Vec2{86 + 75.0 * k, 437}).in(game.cardStars);
    }
}

} // namespace standto
