#include "platform/pacer.h"

namespace standto {
namespace {

// The steps that this many frames, this far apart, bring the game, as the window's loop takes them.
int stepsOver(int frames, Millis betweenFrames) {
    Pacer::Moment frame{1h};
    Pacer pacer(frame);
    int steps = 0;
    for (int i = 0; i < frames; ++i) steps += pacer.takeDueSteps(frame += betweenFrames);
    return steps;
}

TEST(Pacer, KeepsRealTimeForFramesAsSlowAsFourASecond) {
    constexpr Millis gaps[] = {stepLength, 7ms, 40ms, 100ms, 249ms, 250ms};
    for (const Millis betweenFrames : gaps) {
        SCOPED_TRACE(betweenFrames.count());
        const int frames = int(10s / betweenFrames);
        EXPECT_NEAR(stepsOver(frames, betweenFrames), frames * betweenFrames / stepLength, 1);
    }
}

TEST(Pacer, CatchesUpAQuarterOfASecondOfAnyLongerGap) {
    constexpr Millis gaps[] = {251ms, 334ms, 1s, 24h};
    for (const Millis gap : gaps) {
        SCOPED_TRACE(gap.count());
        EXPECT_NEAR(stepsOver(10, gap) * stepLength / longestGapCaughtUp, 10, 1e-9);
    }
}

} // namespace
} // namespace standto
