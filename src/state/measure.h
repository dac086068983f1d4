// Directions, distances and overlaps.
#pragma once

#include "platform/clock.h"
#include "platform/display.h"
#include "state/words.h"

namespace standto {

// The facing toward a point, and the facing away from one.
Facing getImageRotation(Vec2 from, Vec2 toward);
Facing getOrientation(Vec2 from, Vec2 awayFrom);

inline double getDistance(Vec2 a, Vec2 b) {
    return length(b - a);
}

inline Millis walkingTime(const auto& figure, Vec2 destination) {
    return Millis(getDistance(figure.position(), destination) / figure.speed);
}

// Boxes are compared on the screen, so objects may lie in different layers. Sharing an edge counts; an
// object that is gone overlaps nothing.
bool hasOverlapped(Bounds a, Bounds b);
bool hasOverlapped(Object a, Object b);
bool hasOverlappedCircles(Object a, Object b);

inline int roundHalfUp(double value) {
    return static_cast<int>(std::floor(value + 0.5));
}

} // namespace standto
