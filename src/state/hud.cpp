/*
 * Builds the controls once, then shows, hides and slides them by group as the game moves between
 * planning, attack, pause and panels. Tools live in hudGroup or planningToolGroup, and the start
 * and pause buttons in gameButtonGroup; the Object handles kept in game let later calls reach
 * them. The build leaves both tool layers parked to the side, and uiOntoScreen brings them in.
 * Buttons that must not answer early go through offerButton, which first withdraws them.
 */
#include "state/hud.h"

#include "state/counters.h"
#include "state/game_state.h"
#include "state/handlers.h"
#include "state/screens.h"
#include "state/stats_display.h"
#include "state/zoom.h"

namespace standto {
namespace {

using DragHandler = bool (*)(const DragTool&, const Touch&);

// One row for each draggable tool. The layer is a member pointer, looked up in game when the tool
// is made, so the table can be constexpr before any group exists.
struct ToolSlot {
    const char* file;
    Vec2 home;
    Object GameState::*layer; // the planning tools are not offered in a pause
    DragHandler drag;
};

constexpr ToolSlot toolSlots[] = {
    {"healthUp.png", healthUpSpot, &GameState::hudGroup, dragHealthUp},
    {"fixUp.png", fixUpSpot, &GameState::planningToolGroup, dragFixUp},
    {"freshAmmo.png", freshAmmoSpot, &GameState::hudGroup, dragFreshAmmo},
    {"newBarricade.png", newBarricadeSpot, &GameState::planningToolGroup, dragNewBarricade},
    {"newUnit.png", newUnitSpot, &GameState::planningToolGroup, dragNewUnit},
};

// A soldier or a barricade that happens to lie beneath it must not take the touch.
Object control(const char* file, Vec2 at) {
    return image(file, at).blockInput();
}

Object makeTool(const ToolSlot& slot) {
    // The touch handler captures the DragTool and the drag function by value, because the slot may
    // be a temporary that dies with the call, as it is for the emergency repair button.
    const DragTool tool{control(slot.file, slot.home).in(game.*slot.layer), slot.home};
    return tool.picture.onTouch([tool, drag = slot.drag](const Touch& touch) { return drag(tool, touch); });
}

void makeEdgeArrow(Edge edge, Vec2 at, double rotation) {
    const Object arrow = image("tutorialPointer.png", at).scale(6, 4).rotation(rotation).in(game.hudGroup);
    // The arrow starts at an x scale of 4, so one tween stretches it to 5 before the pulse starts
    // its swing between 5 and 4.
    tween(arrow, 500ms, {.xScale = 5}).then([arrow] { pulse(arrow, 500ms, {.xScale = 5}, {.xScale = 4}); });
    game.attackDirectionArrow[indexOf(edge)] = arrow;
}

Object plinthButton(Vec2 at) {
    return tapZone(at, {64, 64}).blockInput().in(game.hudGroup);
}

} // namespace

void makeUI() {
    makeEdgeArrow(Edge::right, {contentWidth - 200, screenCentre.y}, 180);
    makeEdgeArrow(Edge::left, {200, screenCentre.y}, 0);
    makeEdgeArrow(Edge::top, {screenCentre.x, 175}, 90);
    makeEdgeArrow(Edge::bottom, {screenCentre.x, contentHeight - 150}, -90);

    game.healthPotionIcon = control("healthPotionIcon.png", {70, 160}).onTap(healthPotionPanel);
    game.fatiguePotionIcon = control("fatiguePotionIcon.png", {70, 240}).onTap(fatiguePotionPanel);
    for (Object icon : {game.healthPotionIcon, game.fatiguePotionIcon}) icon.scale(0.5).in(game.hudGroup);

    // A dark copy stays at home while its tool is away.
    for (const ToolSlot& slot : toolSlots) {
        // The dark copies go into hudGroup before any tool is made, and planningToolGroup is
        // brought to the front last, so that the tools lie over their copies.
        image(slot.file, slot.home).tint(black.withAlpha(0.4)).in(game.hudGroup);
    }

    scorePlinth().in(game.hudGroup);
    plinthButton(settingsSpot).onTap(settingsPanel);
    plinthButton({screenCentre.x - 155, 62}).onTap(scoreToMoney);
    plinthButton({screenCentre.x - 240, 62}).onTap(moneyToScore);
    plinthButton(helpSpot).onTap(tutorialMode);

    for (const ToolSlot& slot : toolSlots) makeTool(slot);
    // Both layers wait at x 1500 until uiOntoScreen slides them to 0.
    for (Object layer : {game.hudGroup, game.planningToolGroup}) layer.atX(1500).toFront();
}

void makeInGameLoopUI() {
    game.startAttackButton =
        control("startAttackButton.png", battleButtonSpot).scale(1.5).in(game.gameButtonGroup);
    // Shares its spot with the start button, so it begins hidden.
    game.pauseButton =
        control("pauseButton.png", battleButtonSpot).tint(red).scale(0.75).hide().in(game.gameButtonGroup);
    game.statsDisplayButton =
        control("statsDisplayButton.png", {64, contentHeight - 156}).scale(0.5).alpha(0.6);
    game.musterButton = control("musterButton.png", {64, contentHeight - 232}).scale(0.5).alpha(0.4);
    // Has the picture and place of the planning tool fixUp but its own handler. It belongs to
    // hudGroup, so it does not vanish with the planning tools in a pause.
    game.emergencyRepairButton =
        makeTool({"fixUp.png", fixUpSpot, &GameState::hudGroup, inGameEmergencyRepair}).hide();
    game.zoomButton = image("zoomButton.png", zoomButtonSpot).scale(0.75);
    // The picture has no handler; this larger invisible zone takes the touch for it.
    game.zoomHotSpot = tapZone(zoomButtonSpot, {80, 80}).blockInput().onTouch(zoomToggle);

    game.statsDisplayButton.onTap(statsDisplayBoolean);
    game.musterButton.onTap(chooseWhichMuster);
    game.gameButtonGroup.toFront();
}

Object scorePlinth() {
    return image("scorePlinth.png", {screenCentre.x, 0}).anchor(topMiddle);
}

void uiOntoScreen() {
    for (Object layer : {game.hudGroup, game.planningToolGroup}) {
        // An exit slide may still be running, and would pull the layer away again.
        cancelTweens(layer);
        tween(layer, 1000ms, {.x = 0, .ease = Ease::outElastic});
    }
    game.hudGroup.show();
    // In a pause the planning tools stay invisible, while their dark copies, being in hudGroup,
    // still mark the places.
    game.planningToolGroup.alpha(inSession(PlaySession::gamePaused) ? 0 : 1);
}

void uiOffScreen() {
    for (Object layer : {game.hudGroup, game.planningToolGroup}) {
        cancelTweens(layer);
        // Hidden at once, or a tool could be snatched on its way out and used in the attack.
        tween(layer.hide(), 100ms, {.x = contentWidth + 100});
    }
}

void attackDirectionArrows() {
    for (Edge edge : {Edge::right, Edge::left, Edge::top, Edge::bottom}) {
        // Alpha alone tells the edges apart, so the pulses started in makeUI can run on unseen.
        game.attackDirectionArrow[indexOf(edge)].alpha(attacksFrom(edge) ? 0.3 : 0);
    }
}

void chooseWhichMuster() {
    // Returns before the flag is touched, so a muster in a fight does not upset the turns. In
    // planning, a false flag gives a roll call and turns true, and the next tap gives a muster and
    // turns it false.
    if (!inSession(PlaySession::planning)) return musterTheTroops();
    game.beenUsedAlreadyForRollCall ? musterTheTroops() : rollCall();
    game.beenUsedAlreadyForRollCall = !game.beenUsedAlreadyForRollCall;
}

void hideSideButtons() {
    for (Object button : {game.musterButton, game.statsDisplayButton, game.zoomButton, game.zoomHotSpot}) {
        button.hide();
    }
}

void showSideButtons() {
    if (inSession(PlaySession::planningStageTutorial)) return; // the tutorial brings them back itself
    game.musterButton.alpha(0.5);
    game.statsDisplayButton.alpha(0.5);
    game.zoomButton.show();
    // Goes back to the alpha that tapZone gave it and not to full, which would draw the rectangle
    // over the button.
    game.zoomHotSpot.alpha(touchable);
}

void hideControls() {
    game.hudGroup.hide();
    game.gameButtonGroup.hide();
    setCountersAlpha(0);
    hideSideButtons();
}

void showControls() {
    game.hudGroup.show();
    game.gameButtonGroup.show();
    game.infoGroup.show();
    setCountersAlpha(1);
    showSideButtons();
}

void offerButton(Object button, Millis fadeIn, std::function<void(Vec2 tap)> handler) {
    // A repeated offer starts again from a hidden button without a handler, so the old handler
    // cannot answer during the new fade.
    withdrawButton(button);
    tween(button, fadeIn, {.alpha = 1}).then([button, handler = std::move(handler)] {
        button.onTap(handler);
    });
}

void offerStartAttackButton(Millis fadeIn) {
    offerButton(game.startAttackButton, fadeIn, [](Vec2) { playGame(); });
}

void withdrawButton(Object button) {
    // The fade must stop first: left running, it would bring the button back and attach the
    // handler when it ended.
    cancelTweens(button);
    button.hide().ignoreTaps();
}

void removeWarningBar() {
    game.warningBar.remove();
    game.warningBarArrow.remove();
}

} // namespace standto
