// Trading money for score and score for money, at a loss either way.
#include "platform/random.h"
#include "state/counters.h"
#include "state/feedback.h"
#include "state/handlers.h"
#include "state/later.h"
#include "state/sounds.h"

namespace standto {
namespace {

// A stake of 100 comes back as 25 steps of 3, which is 75, so a quarter is lost in either
// direction.
constexpr int stake = 100;
constexpr int payoutSteps = 25;
constexpr int payoutPerStep = 3;
constexpr Vec2 pointsSpot{175, 60};

// Works on money or score through the reference. Exactly 100 is enough, while 99 brings the
// caller's refusal. False means that nothing was taken, and in the tutorial that happens without a
// word.
bool takeStake(int& source, const char* refusal) {
    if (inSession(PlaySession::planningStageTutorial)) return false;
    if (source < stake) {
        genericTextWarning(refusal);
        return false;
    }
    source -= stake;
    playAudioFile("kerching.mp3");
    return true;
}

Object coin() {
    return image("scoreIconMoney.png", coinSpot).tint(yellow.withAlpha(0.4));
}

Object point() {
    return image("scoreIconScore.png", pointsSpot).tint(white.withAlpha(0.6));
}

void fly(Object icon, Vec2 to, Millis time, double scale) {
    tween(game.flourishes.add(icon.additive()), time, {.to = to, .scale = scale, .alpha = 0.1}).thenRemove();
}

} // namespace

void moneyToScore() {
    if (!takeStake(game.money, "You have no MONEY left!!!")) return;
    updateTheMoneyDisplay();
    repeatInLevel(payoutSteps, 25ms, [] {
        fly(point(), rollPoint({0, 100, screenCentre.x, 400}), 1000ms, 4);
    });
    // The score comes in by threes, a step every 50 ms, so the full 75 takes about 1.25 seconds.
    // The stake has already gone by then.
    repeatInLevel(payoutSteps, 50ms, [] {
        game.score += payoutPerStep;
        updateTheScoreDisplay();
        fly(coin(), pointsSpot, 500ms, 1.3);
    });
}

// The same trade in reverse, but the payout runs at 25 ms a step and is complete while points are
// still flying.
void scoreToMoney() {
    if (!takeStake(game.score, "You have too few SCORE POINTS to convert!!!")) return;
    updateTheScoreDisplay();
    repeatInLevel(payoutSteps, 50ms, [] { fly(point(), coinSpot, 500ms, 1.3); });
    repeatInLevel(payoutSteps, 25ms, [] {
        game.money += payoutPerStep;
        updateTheMoneyDisplay();
        flingCoin();
    });
}

} // namespace standto
