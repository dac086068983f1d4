/*
 * Feeds the platform time by hand, in pieces shorter or longer than a step, and checks in which
 * step timers run and in what order. The callbacks leave their marks in a counter or in the
 * fixture's log.
 */
#include "platform/timer.h"

#include "platform/stage_test.h"

namespace standto {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

using Timers = StageTest;

TEST_F(Timers, OneDueOnAStepFiresInThatStepHoweverTheTimeIsFed) {
    int runs = 0;
    every(1500ms, [&] { ++runs; });
    for (int round = 1; round <= 200; ++round) {
        for (int i = 0; i < 1499; ++i) platform.advance(1ms);
        // After 1499 ms of a round nothing may have run yet. Over 200 rounds, 300 s in all, a
        // rounding error that adds up would show.
        ASSERT_EQ(runs, round - 1);
        platform.advance(1ms);
        ASSERT_EQ(runs, round);
    }
    EXPECT_EQ(now(), 300s);
}

TEST_F(Timers, ThoseShorterThanAStepFireAsOftenAsDueAndInOrder) {
    after(10ms, note("10"));
    repeat(5, 4ms, [&](int run) { log.push_back("run " + std::to_string(run)); });
    after(8ms, note("8"));
    platform.advance(stepLength);
    // Runs 1 to 4 are due at 4, 8, 12 and 16 ms, within this step, and run 5 at 20 ms, after it.
    // Run 2 and "8" fall due together, and the one set first goes first.
    EXPECT_THAT(takeLog(), ElementsAre("run 1", "run 2", "8", "10", "run 3", "run 4"));
    platform.advance(1s);
    EXPECT_THAT(takeLog(), ElementsAre("run 5"));
    EXPECT_EQ(inspect::live().timers, 0);
}

TEST_F(Timers, ACallbackMayCancelAnyTimerAndSetNewOnes) {
    Timer self;
    const Timer other = after(5ms, note("other"));
    // The word is read after the timer has cancelled itself, so a callback must outlive its own
    // cancellation.
    self = every(4ms, [&, word = std::string(40, 'x')] {
        self.cancel();
        other.cancel();
        after(0ms, note("next step"));
        log.push_back(word.substr(0, 1));
    });
    platform.advance(stepLength);
    EXPECT_THAT(takeLog(), ElementsAre("x"));
    platform.advance(stepLength);
    EXPECT_THAT(takeLog(), ElementsAre("next step"));
}

TEST_F(Timers, APauseKeepsTheTimeThatWasLeft) {
    const Timer timer = after(300ms, note("fired"));
    platform.advance(100ms);
    // The second pause finds the timer already paused and must leave the remaining 200 ms alone.
    for (int i = 0; i < 2; ++i) {
        timer.pause();
        platform.advance(1s);
    }
    timer.resume();
    platform.advance(200ms - stepLength);
    EXPECT_THAT(log, IsEmpty());
    platform.advance(stepLength);
    EXPECT_THAT(log, ElementsAre("fired"));
}

} // namespace
} // namespace standto
