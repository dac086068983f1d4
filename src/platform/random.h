// The one seeded generator. The same seed gives the same draws with any compiler.
#pragma once

#include <iterator>

#include "platform/clock.h"
#include "platform/geometry.h"

namespace standto {

// A whole number from `low` to `high`, both included.
int roll(int low, int high);

inline bool oneIn(int chances) {
    return roll(1, chances) == 1;
}

inline Millis rollMillis(int low, int high) {
    return Millis(roll(low, high));
}

inline double rollHundredths(int low, int high) {
    return roll(low, high) / 100.0;
}

// A point with whole coordinates within the box, edges included.
inline Vec2 rollPoint(Bounds box) {
    const auto between = [](double low, double high) {
        return static_cast<double>(roll(static_cast<int>(low), static_cast<int>(high)));
    };
    return {between(box.left, box.right), between(box.top, box.bottom)};
}

template <class Choices>
auto pickOne(const Choices& choices) {
    return std::data(choices)[roll(0, static_cast<int>(std::size(choices)) - 1)];
}

template <class Choice>
Choice pickOne(std::initializer_list<Choice> choices) {
    return pickOne<std::initializer_list<Choice>>(choices);
}

} // namespace standto
