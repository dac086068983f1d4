// What the stats button shows: figures that float up from the soldiers, or their fields of fire.
#pragma once

#include "state/records.h"

namespace standto {

enum class Stat { fatigue, experience, health, fixAmount };

// The stats button: off, stats, ranges, off again.
void statsDisplayBoolean(Vec2 tap);

// Floats a value up from a battlefield point, in the "stats" mode only.
void statsDisplay(Vec2 at, int value, Colour colour, Stat kind);
void showFatigue(const Unit& unit);

// Brings every attack circle up to date, in the "ranges" mode only.
void seeUnitFireRange();
void dontSeeUnitFireRange();

// Switches the sensor outlines on or off.
void debug();

} // namespace standto
