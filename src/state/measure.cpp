/*
 * Turns the line between two points into one of eight facings, and tests boxes and circles for
 * overlap. Both facing functions reduce to an angle in degrees and a search through a table of
 * bounds.
 */
#include "state/measure.h"

#include <algorithm>
#include <numbers>

namespace standto {
namespace {

// The angle at which each facing gives way to the next; past the last it is "right" again.
using Bands = std::array<double, 8>;
constexpr Bands towardBands{23, 78, 123, 158, 203, 248, 293, 338};
constexpr Bands awayBands{23, 100, 123, 158, 203, 248, 293, 338};

double degreesOf(Vec2 direction) {
    return std::atan2(direction.y, direction.x) * 180 / std::numbers::pi;
}

// Counts the bounds at or below the angle. At 90 degrees towardBands gives 2, but awayBands, whose
// second bound is 100, gives 1. At 350 all eight are passed, and the remainder brings 8 back to 0.
Facing facingAt(double degrees, const Bands& bands) {
    if (degrees < 0) degrees += 360;
    return static_cast<Facing>((std::ranges::upper_bound(bands, degrees) - bands.begin()) % 8);
}

// Takes the width alone, so it suits figures about as wide as they are high.
double drawnRadius(Object object) {
    return object.size().x * object.scale().x / 2;
}

} // namespace

Facing getImageRotation(Vec2 from, Vec2 toward) {
    return facingAt(degreesOf(toward - from), towardBands);
}

Facing getOrientation(Vec2 from, Vec2 awayFrom) {
    return facingAt(degreesOf(awayFrom - from) + 180, awayBands);
}

bool hasOverlapped(Bounds a, Bounds b) {
    return a.left <= b.right && b.left <= a.right && a.top <= b.bottom && b.top <= a.bottom;
}

bool hasOverlapped(Object a, Object b) {
    return a.exists() && b.exists() && hasOverlapped(a.contentBounds(), b.contentBounds());
}

bool hasOverlappedCircles(Object a, Object b) {
    return a.exists() && b.exists() &&
           getDistance(a.position(), b.position()) < drawnRadius(a) + drawnRadius(b);
}

} // namespace standto
