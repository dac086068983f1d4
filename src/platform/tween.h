// Smooth changes of a display object's place and look.
#pragma once

#include <functional>
#include <optional>

#include "platform/clock.h"
#include "platform/display.h"

namespace standto {

enum class Ease {
    linear,
    inSine,
    outSine,
    inOutSine,
    inQuart,
    outQuart,
    inOutQuart,
    inCirc,
    outCirc,
    inOutCirc,
    inBack,
    outBack,
    inOutBack,
    inElastic,
    outElastic,
    inOutElastic,
    inBounce,
    outBounce,
    inOutBounce,
};

// What is not named is left alone.
struct TweenTarget {
    std::optional<Vec2> to{}; // x and y together
    std::optional<double> x{};
    std::optional<double> y{};
    std::optional<double> scale{}; // xScale and yScale together
    std::optional<double> xScale{};
    std::optional<double> yScale{};
    std::optional<double> rotation{};
    std::optional<double> alpha{};
    Ease ease = Ease::linear;
};

inline constexpr Millis defaultTweenTime = 500ms;

class Tween {
public:
    Tween() = default;
    explicit Tween(Handle handle) : handle_(handle) {}

    bool exists() const;
    Tween then(std::function<void()> completion) const; // never runs if the tween is cancelled
    Tween thenRemove() const;                           // removes the tweened object
    void cancel() const;

private:
    Handle handle_;
};

// Starts from the values that the object has now. Of two tweens on one property the newer wins.
Tween tween(Object object, Millis time, const TweenTarget& target);

// Tweens to one target and then the other, `time` each way, until the object's tweens are cancelled.
void pulse(Object object, Millis time, const TweenTarget& first, const TweenTarget& second);

// These reach the tweens that the object has at this moment. Pausing twice needs one resume.
void cancelTweens(Object object);
void pauseTweens(Object object);
void resumeTweens(Object object);

} // namespace standto
