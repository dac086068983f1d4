// The card that a tap on a soldier opens: who he is, how he is doing, and what can be done with him.
#pragma once

#include "platform/geometry.h"

namespace standto {

inline constexpr Vec2 cardCorner{10, 90};

// Draws the open card's stars afresh. Does nothing if no card is open.
void drawLevelStarsToSpend();

} // namespace standto
