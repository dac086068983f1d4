// Game time, which everything that moves or waits follows.
#pragma once

#include <chrono>

namespace standto {

using namespace std::chrono_literals;

using Millis = std::chrono::duration<double, std::milli>;

inline constexpr Millis stepLength{1000.0 / 60};

// Time since the platform was opened. It moves in whole steps.
Millis now();

} // namespace standto
