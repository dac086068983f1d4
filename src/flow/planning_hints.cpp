/*
 * Puts up the messages that a planning stage can open with: a yes or no panel offering the
 * tutorial, a notice on certain early levels, and a pointer to a well. The notices are constant
 * tables, and `openHint` turns one into a panel to which its caller may add pictures.
 * `planningStage` calls `showLevelHint` before it loads the level's data, so the money and score
 * tested are those on entry. It calls `pointOutNewWell` after centring the map, so that the move
 * towards the well comes second.
 */
#include "flow/planning_hints.h"

#include "state/battlefield.h"
#include "state/buildings.h"
#include "state/feedback.h"
#include "state/panels.h"
#include "state/screens.h"
#include "story/tutorials.h"

namespace standto {
namespace {

struct Hint {
    Vec2 centre;
    Vec2 size;
    double darkness;
    std::array<const char*, 3> lines;
};

constexpr Hint exchangeHint{
    {360, 260}, {400, 200}, 0.5, {"Short of MONEY?", "These arrows will turn", "your SCORE into cash."}};
constexpr Hint sharpShooterHint{
    {screenCentre.x, 260},
    {400, 200},
    0.5,
    {"Tap a soldier, then the", "TARGET on his card, to", "pick a SHARP-SHOOTER."}};
constexpr Hint restHint{
    {screenCentre.x, 295},
    {550, 230},
    0.7,
    {"Your men are getting VERY TIRED.", "Tap one to open his card, and use", "its WAKE / SLEEP button."}};
constexpr Hint bedHint{
    {screenCentre.x, 260},
    {550, 180},
    0.7,
    {"Men who sleep IN THE FARMHOUSE", "lose fatigue (the blue bar) faster", "than men who sleep outside."}};

Object openHint(const Hint& hint) {
    const Object panel = openPanel(Panel::hint);
    noticeBox(hint.centre, hint.size, 25, hint.darkness)
        .stroke(3, orange)
        .onTap(closes(Panel::hint))
        .in(panel);
    // The lines stand at y 220, 260 and 300 whatever the box's centre, so each hint's centre and
    // size must be chosen to frame them. `restHint`, 230 high around 295, reaches from 180 to 410
    // and so has room for its pictures at 360.
    double y = 220;
    for (const char* line : hint.lines) {
        text(line, {hint.centre.x, y}, 30).outlined().tint(amber).in(panel);
        y += 40;
    }
    return panel;
}

void showExchangeHint() {
    const Object panel = openHint(exchangeHint);
    image("warningBarArrow.png", {360, 140}).rotation(-90).scale(1.5).in(panel);
}

void showRestHint() {
    const Object panel = openHint(restHint);
    image("infoPanelNotRestingButton.png", {screenCentre.x - 75, 360}).scale(0.5).in(panel);
    image("warningBarArrow.png", {screenCentre.x - 10, 360}).tint(yellow).in(panel);
    image("infoPanelRestingButton.png", {screenCentre.x + 75, 360}).scale(0.5).in(panel);
}

void pointOut(const EnemyGoal& well, Vec2 viewOffset, const char* words) {
    centreViewOn(mapCentre + viewOffset, 1500ms);
    const Object square =
        roundedRectangle(well.position(), {20, 20}, 1).tint(green.withAlpha(0.5)).stroke(1, green);
    game.flourishes.add(square.hide().in(game.alertGroup));
    // The square grows from 20 to 100 across, and its fade starts only when that ends. Both
    // together take 4000 ms, as long as the label's fade.
    tween(square, 2000ms, {.scale = 5, .alpha = 1}).then([square] { fadeAway(square, 2000ms); });
    const Object label =
        text(words, well.position() - Vec2{0, 100}, 40).outlined().tint(yellow).in(game.alertGroup);
    fadeAway(game.flourishes.add(label), 4000ms);
}

} // namespace

void offerTutorial() {
    const Object panel = openPanel(Panel::tutorialOffer, [] { game.tutorialWanted = false; });
    noticeBox({screenCentre.x, 350}, {650, 230}, 50, 0.7).in(panel);
    text("Do you want a quick tutorial?", {screenCentre.x, 300}, 45).tint(yellow).in(panel);
    image("noBox.png", {screenCentre.x + 100, 400}).scale(0.75).in(panel).onTap(closes(Panel::tutorialOffer));
    image("yesBox.png", {screenCentre.x - 100, 400}).scale(0.75).in(panel).onTap([] {
        interruptPlayer();
        // Set after `interruptPlayer`, so that if that call closes this panel, the closing cannot
        // turn the yes back into a no.
        game.tutorialWanted = true;
        planningStageTutorial();
    });
}

void showLevelHint() {
    // Both limits are strict: 499 money with 501 score opens the hint, 500 of either does not.
    if (game.level == 2 && game.money < 500 && game.score > 500) showExchangeHint();
    if (game.level == 3) openHint(sharpShooterHint);
    if (game.level == 4) showRestHint();
    if (game.level == 5) openHint(bedHint);
}

void pointOutNewWell() {
    if (game.level == firstWellLevel) pointOut(game.enemyGoal[2], {350, -450}, "This well GENERATES MONEY!");
    if (game.level == secondWellLevel) {
        pointOut(game.enemyGoal[3], {230, 465}, "This well GENERATES MONEY too!");
    }
}

} // namespace standto
