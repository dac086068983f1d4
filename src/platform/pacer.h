// Says when the game's steps fall due in real time, on a clock that its caller reads. For use within the
// platform layer.
#pragma once

#include "platform/clock.h"

namespace standto {

// Any longer between two frames, and the machine was asleep or the window was being held: this much of such a
// gap is caught up, and the rest dropped.
inline constexpr Millis longestGapCaughtUp = 250ms;

class Pacer {
public:
    using Moment = std::chrono::time_point<std::chrono::steady_clock, Millis>;

    explicit Pacer(Moment start) : nextStep_(start) {}

    Moment nextStep() const { return nextStep_; }

    // The steps due by the present, and no more than the longest gap caught up holds. So the game keeps real
    // time for as long as frames come at least that often, however long each takes to draw.
    int takeDueSteps(Moment present);

private:
    Moment nextStep_;
};

} // namespace standto
