// The help: still copies of the controls, each of which explains itself when tapped.
#include "state/counters.h"
#include "state/feedback.h"
#include "state/handlers.h"
#include "state/hud.h"
#include "state/panels.h"
#include "state/screens.h"
#include "state/walls.h"

namespace standto {
namespace {

constexpr Vec2 attackSpot = contentSize - Vec2{64, 64};
constexpr Vec2 musterSpot{64, contentHeight - 230};
constexpr Vec2 statsSpot{64, contentHeight - 156};
constexpr Vec2 buttonSize{70, 70};
constexpr Vec2 counterSize{200, 100};

struct Copy {
    const char* file;
    Vec2 at;
    double scale = 1;
};

constexpr Copy copies[] = {
    {"healthUp-sm.png", healthUpSpot},          {"fixUp-sm.png", fixUpSpot},
    {"freshAmmo-sm.png", freshAmmoSpot},        {"newBrit-sm.png", newUnitSpot},
    {"newBarricade-sm.png", newBarricadeSpot},  {"startAttackButton.png", attackSpot},
    {"healthPotionIcon.png", {64, 160}, 0.5},   {"fatiguePotionIcon.png", {64, 240}, 0.5},
    {"statsDisplayButton.png", statsSpot, 0.5}, {"musterButton.png", musterSpot, 0.5},
};

struct Topic {
    Vec2 spot;
    Vec2 spotSize;
    Vec2 boxSize;
    const char* explanation;
    Vec2 boxCentre = screenCentre;
};

constexpr Topic topics[] = {
    {healthUpSpot, buttonSize, {440, 200}, "Drag this onto a WOUNDED soldier to heal him. It costs 100."},
    {fixUpSpot,
     buttonSize,
     {440, 200},
     "Drag this onto a DAMAGED barricade, rock or building to send a man to repair it."},
    {freshAmmoSpot, buttonSize, {440, 200}, "Drag this onto a soldier who is LOW ON AMMO. A clip costs 100."},
    {newUnitSpot,
     buttonSize,
     {440, 240},
     "Drag this onto the field to place a NEW SOLDIER, for 500. TAP a soldier to see his details."},
    {newBarricadeSpot,
     buttonSize,
     {440, 260},
     "Drag this onto the field to place a BARRICADE, for 500. TAP a barricade to UPGRADE it."},
    {attackSpot,
     buttonSize,
     {440, 330},
     "When your troops are in place, tap this to START THE ATTACK. You can PAUSE at any time to heal, "
     "resupply or move your men."},
    {musterSpot,
     buttonSize,
     {440, 300},
     "While you plan, this calls a ROLL CALL. During an attack it orders your men into a DEFENSIVE RING "
     "around the farmhouse."},
    {statsSpot,
     buttonSize,
     {440, 230},
     "Shows your men's health, fatigue and experience FIGURES; then the AREAS they watch; then neither."},
    {{contentWidth - 180, 64},
     counterSize,
     {440, 200},
     "How many zombies you still have to KILL before the wave retreats."},
    {{screenCentre.x - 400, 64},
     counterSize,
     {640, 380},
     "Your SCORE so far, which counts toward your final score.\n\nShort of cash? The RIGHT arrow beside it "
     "turns 100 points into 75 money, but that LOWERS your final score."},
    {{screenCentre.x - 15, 64},
     counterSize,
     {640, 370},
     "Your MONEY. It pays for soldiers, healing, ammo, barricades and their upgrades.\n\nCash to spare? The "
     "LEFT arrow beside it turns 100 money into 75 SCORE."},
    {{64, 200},
     {60, 140},
     {440, 270},
     "POTIONS found on the battlefield. Tap to use, buy or sell one. RED heals every man; BLUE eases their "
     "fatigue."},
    {screenCentre,
     {120, 120},
     {740, 460},
     "The RED TILE in the middle of the battlefield is the farmhouse. Do NOT let it be overrun! Later levels "
     "bring more red tiles to hold.\n\nThe GREY TILES around it earn you BONUS POINTS for every one that no "
     "zombie has set foot on.",
     screenCentre + Vec2{0, 50}},
};

void explain(const Topic& topic, Object boxes) {
    emptyGroup(boxes);
    noticeBox(topic.boxCentre, topic.boxSize, 25, 0.7).in(boxes).onTap([boxes] { emptyGroup(boxes); });
    text(topic.explanation, topic.boxCentre, 30)
        .bold()
        .wrap(topic.boxSize.x - 40)
        .tint({1, 0.7, 0})
        .in(boxes);
}

void tutorialClearUp() {
    buttonPressFX(helpSpot);
    for (const Unit& unit : game.unit) unit.selectedUnit.alpha(touchable);
    showControls();
    if (inSession(PlaySession::planning)) {
        showBarricadeHandles();
        game.planningToolGroup.show();
    }
    holdPlanningLoopForPanels();
}

} // namespace

void tutorialMode(Vec2 tap) {
    if (inSession(PlaySession::planningStageTutorial)) return;
    buttonPressFX(tap);
    for (Panel inTheWay : {Panel::settings, Panel::healthPotions, Panel::fatiguePotions}) {
        closePanel(inTheWay);
    }

    const Object overlay = openPanel(Panel::help, tutorialClearUp);
    holdPlanningLoopForPanels();
    hideControls();
    hideBarricadeHandles();
    game.planningToolGroup.hide();
    for (const Unit& unit : game.unit) unit.selectedUnit.hide();

    openClearScreen().in(overlay);
    scorePlinth().in(overlay);
    for (Object counter : {game.scoreText, game.moneyText, game.zombiesLeftToKillText}) {
        counter.show().toFront();
    }
    for (const Copy& copy : copies) image(copy.file, copy.at).scale(copy.scale).in(overlay);
    tapZone(helpSpot, {64, 64}).onTap(closes(Panel::help)).in(overlay);

    const Object boxes = group();
    for (const Topic& topic : topics) {
        const Object frame =
            rectangle(topic.spot, topic.spotSize).tint(black.withAlpha(touchable)).stroke(3, yellow);
        frame.in(overlay).onTap([&topic, boxes] { explain(topic, boxes); });
    }
    boxes.in(overlay);
}

} // namespace standto
