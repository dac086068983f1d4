// The tick of an attack. It schedules most of its work, which lands spread over the next second.
#pragma once

namespace standto {

void gameLoop();

// Gives the watchdog a fresh four seconds in which the next tick must come.
void armWatchdog();

} // namespace standto
