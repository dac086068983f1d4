// A soldier's walk, its end, and his hops over whatever is in the way.
#pragma once

#include "platform/clock.h"
#include "state/records.h"

namespace standto {

// Walks him to a point, the way that he already faces, out of any melee and off any way to bed. One who is
// walking already is re-routed to his move cursor instead, at his own speed. In a pause the walk waits.
void movingTheUnitGFX(Unit& unit, Vec2 destination, Millis time);

// The same, to wherever his move cursor lies.
void walkToCursor(Unit& unit);

// Gives him the circle that his skills now call for. If he is walking, it walks with him.
void replaceAttackArea(Unit& unit);

// He answers an order with one call or the other, each one time in `chances`.
void acknowledgeOrder(int chances);

} // namespace standto
