// What each battle tick does to a soldier: promotion, work, warnings, exhaustion, rest and death.
#pragma once

#include "state/records.h"

namespace standto {

// Sleepers recover on the last tick of each cycle.
inline constexpr int ticksPerCycle = 6;

void upkeep(Unit& unit);

// The planning stage shares these.
void awardStar(Unit& unit);
void raiseWarningIcon(const char* file, Vec2 at);
bool isWounded(const Unit& unit);
bool isLowOnAmmo(const Unit& unit);

} // namespace standto
