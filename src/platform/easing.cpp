#include "platform/easing.h"

#include <array>
#include <cmath>
#include <numbers>

namespace standto {
namespace {

using std::numbers::pi;

double sine(double t) {
    return 1 - std::cos(t * pi / 2);
}

double quartic(double t) {
    return t * t * t * t;
}

double circular(double t) {
    return 1 - std::sqrt(1 - t * t);
}

double back(double t) {
    constexpr double pull = 1.70158; // dips a tenth of the way below the start
    return t * t * ((pull + 1) * t - pull);
}

double elastic(double t) {
    constexpr double period = 0.3;
    return t > 0 ? std::exp2(10 * (t - 1)) * std::cos((t - 1) * 2 * pi / period) : 0;
}

// A dropped ball in reverse: parabolas, each twice as wide as the last, ending at the top of the fourth.
double bounce(double t) {
    constexpr double span = 2.75;
    double along = t * span;
    double halfWidth = 0.125;
    while (along > 2 * halfWidth) {
        along -= 2 * halfWidth;
        halfWidth *= 2;
    }
    return along * (2 * halfWidth - along);
}

// After `linear`, `Ease` lists these families in this order, each in these three forms.
constexpr std::array families{sine, quartic, circular, back, elastic, bounce};
enum Form { in, out, inOut, formCount };
static_assert(static_cast<std::size_t>(Ease::inOutBounce) == families.size() * formCount);

} // namespace

double eased(Ease ease, double fraction) {
    if (ease == Ease::linear) return fraction;
    const auto index = static_cast<std::size_t>(ease) - 1;
    const auto easeIn = families[index / formCount];
    switch (index % formCount) {
        case in: return easeIn(fraction);
        case out: return 1 - easeIn(1 - fraction);
        default: return fraction < 0.5 ? easeIn(2 * fraction) / 2 : 1 - easeIn(2 - 2 * fraction) / 2;
    }
}

} // namespace standto
