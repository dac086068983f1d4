// Game time as a whole number, and what moves with it. For use within the platform layer.
#pragma once

#include <cstdint>

#include "platform/clock.h"

namespace standto {

// A step and a millisecond are both whole numbers of these, so no sum of them drifts.
using Ticks = std::chrono::duration<std::int64_t, std::ratio<1, 3'000'000>>;

inline constexpr Ticks ticksPerStep = std::chrono::round<Ticks>(stepLength);

// Never negative, and far from overflow even if a division gave infinity or no number at all.
Ticks toTicks(Millis time);

namespace game_clock {
Ticks time();
void step();
void reset();
} // namespace game_clock

namespace timers {
void step();
void reset();
int live();
} // namespace timers

namespace tweens {
void step();
void reset();
int live();
} // namespace tweens

namespace scrolling {
void step();
void stopGliding();
void reset();
} // namespace scrolling

} // namespace standto
