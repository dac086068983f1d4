// What lies under a finger. For use within the platform layer.
#pragma once

#include <vector>

#include "platform/display.h"

namespace standto {

enum class Gesture { touch, tap };

// Those at this point of the screen that listen for the gesture, from the top down as far as one that
// blocks. A group is hit through its children, and comes after them.
std::vector<Object> listenersAt(Vec2 point, Gesture gesture);

// It exists, and neither it nor any group around it is at alpha 0.
bool isTouchable(Object object);

} // namespace standto
