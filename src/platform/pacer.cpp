#include "platform/pacer.h"

namespace standto {

int Pacer::takeDueSteps(Moment present) {
    constexpr int mostSteps = int(longestGapCaughtUp / stepLength + 0.5); // a whole number, less its rounding
    if (present < nextStep_) return 0;
    // The step at `nextStep_` is due, and another for every step's length since.
    const double stepsSince = (present - nextStep_) / stepLength;
    if (stepsSince >= mostSteps) {
        nextStep_ = present + stepLength;
        return mostSteps;
    }
    const int due = 1 + int(stepsSince);
    nextStep_ += due * stepLength;
    return due;
}

} // namespace standto
