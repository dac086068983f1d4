/*
 * Holds game time as a count of ticks that moves only through step and reset.
 */
#include "platform/clock.h"

#include <algorithm>

#include "platform/ticks.h"

namespace standto {
namespace {

constexpr Millis longestTime = 24h * 365;

Ticks sinceOpening{};

} // namespace

Millis now() {
    return sinceOpening;
}

Ticks toTicks(Millis time) {
    // Zero, negative and NaN times fail the test and give no ticks.
    return time.count() > 0 ? std::chrono::round<Ticks>(std::min(time, longestTime)) : Ticks{};
}

Ticks game_clock::time() {
    return sinceOpening;
}

void game_clock::step() {
    sinceOpening += ticksPerStep;
}

void game_clock::reset() {
    sinceOpening = {};
}

} // namespace standto
