// One finger, or the left mouse button, as the game sees it.
//
// A touch is offered from the top down until someone handles its "began", and stays with that object to
// its end; if nobody does, it drags the scroll view. A touch that ends without having moved is also a tap,
// which goes to everyone under the finger who listens, from the top down as far as an object that blocks.
#pragma once

#include "platform/geometry.h"

namespace standto {

enum class Phase { began, moved, ended, cancelled };

struct Touch {
    Phase phase = Phase::began;
    Vec2 at; // content-area units
};

// Calls off the touch that is under way, if any: its owner gets "cancelled" and the rest of it goes nowhere.
void cancelTouch();

} // namespace standto
