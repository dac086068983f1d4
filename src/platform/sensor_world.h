// The life cycle of the sensors, and their outlines. For use within the platform layer.
#pragma once

#include <vector>

#include "platform/display.h"

namespace standto::sensor_world {

// Forgets every sensor and hides the outlines.
void reset();

// Drops the sensors whose objects have gone, moves the rest to their objects, and delivers the contacts.
void step();

int liveBodies();

struct Outline {
    std::vector<Vec2> corners; // of a closed polygon, in the units of `outlineSpace()`
    Colour colour;
};

// The group that the outlines lie in. It does not exist while they are hidden.
Object outlineSpace();
std::vector<Outline> outlines();

} // namespace standto::sensor_world
