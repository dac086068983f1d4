/*
 * Slides an arrow along a growing bar for thirty seconds and then starts the attack. Two causes
 * share the one bar, each with its own flag: a sleeping squad, whose countdown is withdrawn when
 * somebody wakes, and a stage that has gone on too long.
 */
#include "flow/countdown.h"

#include "state/game_state.h"
#include "state/handlers.h"
#include "state/hud.h"

namespace standto {
namespace {

constexpr Vec2 barStart{contentWidth * 0.1, contentHeight - 64};
constexpr Vec2 arrowStart = barStart + Vec2{64, 0};
constexpr Millis countdownTime = 30000ms;

void timeIsUp() {
    removeWarningBar();
    if (inSession(PlaySession::planningStageTutorial)) {
        // The tutorial is not cut short; the attack is noted as owed.
        game.attackWaitsForTutorial = true;
    } else {
        playGame();
    }
}

Countdown startCountdown() {
    const Object arrow = game.warningBarArrow.show();
    // The attack hangs on the arrow's tween, so cancelling the bar alone would not call it off.
    return {tween(game.warningBar.alpha(0.5), countdownTime, {.xScale = 14}),
            tween(arrow, countdownTime, {.x = arrow.position().x + contentWidth - 302}).then(timeIsUp)};
}

void withdrawSleepingCountdown() {
    game.sleepingCountdown.bar.cancel();
    game.sleepingCountdown.arrow.cancel();
    // The other countdown is using the bar and arrow, so they must stay in sight.
    if (game.timeOutWarningBarInTransit) return;
    tween(game.warningBar, 2000ms, {.xScale = 1, .alpha = 0});
    tween(game.warningBarArrow, 2000ms, {.x = arrowStart.x, .alpha = 0});
}

} // namespace

void makeWarningBar() {
    game.warningBarInTransit = false;
    game.timeOutWarningBarInTransit = false;
    game.attackWaitsForTutorial = false;
    game.warningBar = image("warningBar.png", barStart).anchor(leftMiddle).tint(red).additive().hide();
    game.warningBarArrow = image("warningBarArrow.png", arrowStart).tint(red).hide();
}

void updateSleepingCountdown(bool tooManySleeping) {
    // Acts only when the answer changes; without this a call on the next tick would start the
    // countdown afresh.
    if (tooManySleeping == game.warningBarInTransit) return;
    game.warningBarInTransit = tooManySleeping;
    if (!tooManySleeping) return withdrawSleepingCountdown();
    // The other would end first in any case, so it keeps the bar.
    if (!game.timeOutWarningBarInTransit) game.sleepingCountdown = startCountdown();
}

void attackWarningBar() {
    if (game.timeOutWarningBarInTransit) return;
    game.timeOutWarningBarInTransit = true;
    cancelTweens(game.warningBar); // a withdrawal begun on this very tick would fade it out
    // While the squad sleeps, the arrow's tween is left running, since its earlier end must still
    // bring the attack.
    if (!game.warningBarInTransit) cancelTweens(game.warningBarArrow);
    startCountdown();
}

} // namespace standto
