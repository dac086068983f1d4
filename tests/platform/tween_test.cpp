/*
 * Moves a circle with tweens, feeds the platform time by hand and reads the circle's properties at
 * chosen moments, with completions noted in the fixture's log. The last test needs no platform: it
 * checks the easing curves as plain functions.
 */
#include "platform/tween.h"

#include "platform/easing.h"
#include "platform/stage_test.h"
#include "platform/timer.h"

namespace standto {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

class Tweens : public StageTest {
protected:
    Object dot = circle({}, 1);
};

TEST_F(Tweens, ATweenLandsExactlyOnTimeAndLeavesTheRestAlone) {
    tween(dot.at({0.1, 5}), 1500ms, {.x = 0.3, .scale = 3, .alpha = 0}).then(note("done"));
    platform.advance(750ms);
    // Half of the time gives half of the way: the scale goes from 1 to 3 and stands at 2.
    EXPECT_EQ(dot.scale(), (Vec2{2, 2}));
    EXPECT_THAT(log, IsEmpty());
    platform.advance(750ms);
    EXPECT_EQ(dot.position(), (Vec2{0.3, 5}));
    EXPECT_EQ(dot.alpha(), 0);
    EXPECT_THAT(log, ElementsAre("done"));
}

TEST_F(Tweens, OneOfNoLengthCompletesOnTheNextStep) {
    // The timer starts the tween in the middle of the first step, so its completion belongs to the
    // second, even with no length to run.
    after(1ms, [&] { tween(dot, 0ms, {.x = 9}).then(note("done")); });
    platform.advance(stepLength);
    EXPECT_THAT(log, IsEmpty());
    platform.advance(stepLength);
    EXPECT_THAT(log, ElementsAre("done"));
    EXPECT_EQ(dot.position().x, 9);
}

TEST_F(Tweens, TheNewerWinsEvenIfItEndsFirst) {
    tween(dot, 1000ms, {.to = Vec2{100, 100}}).then(note("older"));
    tween(dot, 200ms, {.x = -50});
    platform.advance(1000ms);
    // Both tweens write x, and the newer keeps it although it ended 800 ms earlier. The older
    // still brings y to 100.
    EXPECT_EQ(dot.position(), (Vec2{-50, 100}));
    EXPECT_THAT(log, ElementsAre("older"));
}

TEST_F(Tweens, APauseReachesOnlyThoseThatExistAndWritesNothing) {
    tween(dot, 1000ms, {.x = 100});
    platform.advance(250ms);
    pauseTweens(dot);
    platform.advance(100ms);
    pauseTweens(dot);
    // Set after the pause, this tween runs. The paused one must not write its x over the -1 in the
    // meantime.
    tween(dot.atX(-1), 100ms, {.y = 7});
    platform.advance(5s);
    EXPECT_EQ(dot.position(), (Vec2{-1, 7}));
    resumeTweens(dot);
    platform.advance(250ms);
    // Time spent paused does not count: 250 ms before and 250 ms after make half of 1000 ms, so x
    // is 50 and the -1 is forgotten.
    EXPECT_EQ(dot.position().x, 50);
}

TEST_F(Tweens, ACompletionSeesEveryValueAndMayStopOthersOfTheSameStep) {
    const Object removed = circle({}, 1);
    const Object paused = circle({}, 1);
    tween(dot, 100ms, {.x = 1}).then([&] {
        // The values of all tweens in a step are written before the first completion runs.
        // Removing one object and pausing the other then holds back their own completions, though
        // they were due in this very step.
        EXPECT_EQ(removed.position().x, 1);
        removed.remove();
        pauseTweens(paused);
        dot.remove();
    });
    tween(removed, 100ms, {.x = 1}).then(note("removed"));
    tween(paused, 100ms, {.x = 1}).thenRemove();
    platform.advance(1s);
    EXPECT_THAT(log, IsEmpty());
    EXPECT_TRUE(paused.exists());

    resumeTweens(paused);
    // The paused tween had reached its end, so a single step is enough to complete it and remove
    // its object.
    platform.advance(stepLength);
    EXPECT_EQ(inspect::live(), inspect::Live{});
}

TEST_F(Tweens, APulseGoesToAndFroUntilCancelled) {
    pulse(dot, 500ms, {.x = 10}, {.x = -10});
    for (double x : {10, -10, 10}) {
        platform.advance(500ms);
        EXPECT_EQ(dot.position().x, x);
    }
    cancelTweens(dot);
    platform.advance(500ms);
    EXPECT_EQ(dot.position().x, 10);
}

TEST(Easing, EveryCurveRunsFromNoughtToOneInItsOwnShape) {
    // The loop counts up to inOutBounce, so a curve placed after it in the enumeration would go
    // untested.
    for (int ease = 0; ease <= int(Ease::inOutBounce); ++ease) {
        EXPECT_NEAR(eased(Ease(ease), 0), 0, 1e-9) << ease;
        EXPECT_NEAR(eased(Ease(ease), 1), 1, 1e-9) << ease;
    }
    // For instance, outSine gives sin(π/8) = 0.3827, and inOutQuart gives 8 × 0.25⁴ = 0.03125.
    // inBack first draws back below nought.
    const std::pair<Ease, double> atAQuarter[] = {
        {Ease::outSine, 0.3827}, {Ease::inOutQuart, 0.0313}, {Ease::outCirc, 0.6614},
        {Ease::inBack, -0.0641}, {Ease::outElastic, 0.9116}, {Ease::outBounce, 0.4727},
    };
    for (auto [ease, way] : atAQuarter) EXPECT_NEAR(eased(ease, 0.25), way, 1e-4) << int(ease);
}

} // namespace
} // namespace standto
