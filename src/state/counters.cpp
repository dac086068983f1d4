/*
 * Keeps the score, money and kills-left figures in step with the game state by removing the old
 * text object and building a new one from the current value. The new handle replaces the old one
 * in the game state, so other code should read it from there and not keep a copy. Since a new text
 * comes up visible, the money and kills-left updates hide theirs again while an info panel is
 * open.
 */
#include "state/counters.h"

#include <algorithm>

#include "state/feedback.h"
#include "state/game_state.h"
#include "state/panels.h"
#include "state/sounds.h"

namespace standto {
namespace {

constexpr Vec2 moneyCounterSpot{screenCentre.x + 5, 60};
constexpr Vec2 zombieCounterSpot{screenCentre.x + 410, 60};

void redraw(Object& counter, std::string figure, Vec2 at, double size, Colour colour) {
    counter.remove();
    counter = text(std::move(figure), at, size).outlined().tint(colour);
}

// Kills still landing after the winning one, during the retreat, raise the tally past the wave; what is
// left to kill is then none, not fewer.
int zombiesLeftToKill() {
    // With 40 zombies in the wave and 42 killed, the difference of -2 becomes 0.
    return std::max(0, game.totalZombies - game.zombiesKilled);
}

void redrawZombieCounter(Colour colour) {
    redraw(game.zombiesLeftToKillText, spacedNumber(zombiesLeftToKill()), zombieCounterSpot, 40, colour);
}

} // namespace

void updateTheScoreDisplay() {
    redraw(game.scoreText, std::to_string(game.score), scoreCounterSpot, 35, white);
}

void updateTheMoneyDisplay() {
    redraw(game.moneyText, std::to_string(game.money), moneyCounterSpot, 35, yellow);
    if (infoPanelOpen()) game.moneyText.hide();
}

void updateTheZombiesLeftToKillDisplay(Colour colour) {
    redrawZombieCounter(colour);
    if (infoPanelOpen()) game.zombiesLeftToKillText.hide();
}

void setCountersAlpha(double alpha) {
    for (Object counter : {game.scoreText, game.moneyText, game.zombiesLeftToKillText}) counter.alpha(alpha);
}

void deductMoneyDisplay(int amount) {
    game.money -= amount;
    // The money is taken in any case, but a redraw would put a fully opaque figure over a faded
    // HUD, so it is skipped then.
    if (game.hudGroup.alpha() == 1) updateTheMoneyDisplay();
}

void zombieCountWarning() {
    playAudioFile("uiButtonPress.wav");
    const Object ring = image("progressMarker.png", zombieCounterSpot).tint(yellow).scale(0.1).additive();
    swellAway(game.flourishes.add(ring.in(game.hudGroup)), 1500ms, 6);
}

void updateZombieDisplay() {
    if (inSession(PlaySession::demo)) return;
    const Object burst = image("scoreIconZombie.png", {screenCentre.x + 325, 60}).tint(red);
    swellAway(game.flourishes.add(burst), 800ms, 5);
    redrawZombieCounter(red);
}

} // namespace standto
