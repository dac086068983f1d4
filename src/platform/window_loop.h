// Feeds the platform real time and the window's input. For use within the platform layer.
#pragma once

#include "platform/platform.h"

namespace standto {

// Returns when the window is closed.
void runWindowLoop(Platform& platform, Screen& screen);

} // namespace standto
