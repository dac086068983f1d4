/*
 * Makes the passing signs that tell the player something has happened, and supplies the fade and
 * swell endings that other effects use too. Both endings hand the object to a tween that removes
 * it when done, so a caller should not expect to use it afterwards. Most signs are also filed in
 * the game's flourishes, so that they can be cut short.
 */
#include "state/feedback.h"

#include "platform/random.h"
#include "state/counters.h"
#include "state/game_state.h"
#include "state/sounds.h"

namespace standto {

void genericTextWarning(std::string words, Vec2 at, double size, Millis time, Colour colour) {
    fadeAway(game.flourishes.add(text(std::move(words), at, size).outlined().tint(colour)), time);
}

void fadeAway(Object object, Millis time) {
    tween(object, time, {.alpha = 0}).thenRemove();
}

void swellAway(Object object, Millis time, double scale) {
    tween(object, time, {.scale = scale, .alpha = 0}).thenRemove();
}

// Comes back small, in no layer or list and with no tween: the caller must place it and set it
// spreading.
Object impactRing(Vec2 at, Colour colour) {
    return image("impactRing.png", at).tint(colour).scale(0.1);
}

void goodNewsRing(Vec2 at, Colour colour, Object layer, double scale) {
    swellAway(game.flourishes.add(impactRing(at, colour).additive().in(layer)), 1000ms, scale);
}

void buttonPressFX(Vec2 at) {
    playAudioFile("uiButtonPressExit.wav");
    swellAway(impactRing(at, green.withAlpha(0.2)).additive(), 400ms, 3.5);
}

void moneySpendAlert(int amount, Vec2 at) {
    const Object price =
        text(std::to_string(amount), at, 50).outlined().tint(yellow.withAlpha(0.6)).in(game.alertGroup);
    tween(game.flourishes.add(price), 2000ms, {.y = at.y - 300, .alpha = 0}).thenRemove();
}

void flingCoin(Millis flight) {
    const Object coin =
        image("scoreIconMoney.png", coinSpot).tint(yellow.withAlpha(0.4)).additive().scale(0.5);
    const Vec2 landing = rollPoint({200, 100, contentWidth - 200, 400});
    tween(game.flourishes.add(coin), flight, {.to = landing, .scale = 4, .alpha = 0}).thenRemove();
}

void displayCurrentLevel() {
    const auto sweepAcross = [](std::string words, double endX) {
        // Both banners start one content width to the right of where they end, so number and word
        // cross at the same speed and keep their distance. From level 10 the number sits 20
        // further right.
        const Object banner = text(std::move(words), {contentWidth + endX, 170}, 70).outlined().tint(yellow);
        tween(game.flourishes.add(banner), 5000ms, {.x = endX, .alpha = 0}).thenRemove();
    };
    sweepAcross(spacedNumber(game.level), game.level < 10 ? 150 : 170);
    sweepAcross("LEVEL", 0);
}

} // namespace standto
