/*
 * Moves an object's place, scale, rotation and alpha from their present values to goals along an
 * easing curve. `tween` stores a Motion and lists its handle twice: with the node, for the calls
 * that act on one object, and in `oldestFirst`, which sets the order of updates. Each step first
 * writes the values of all running motions and then completes those that have arrived, so a
 * completion sees the other objects already moved.
 */
#include "platform/tween.h"

#include <array>
#include <bitset>
#include <utility>

#include "platform/easing.h"
#include "platform/node.h"
#include "platform/slot_map.h"
#include "platform/ticks.h"

namespace standto {
namespace {

// The tweenable properties go in the same order in `propertiesOf` and `goalsOf`.
constexpr std::size_t propertyCount = 6;

// The pointers lead into the node itself, so they must not be kept beyond its life.
std::array<double*, propertyCount> propertiesOf(Node& node) {
    return {&node.position.x, &node.position.y, &node.scale.x, &node.scale.y, &node.rotation, &node.alpha};
}

// The pair `to` beats `x` and `y`, but a single axis beats `scale`: a scale of 2 with an xScale of
// 3 gives 3 across and 2 down.
std::array<std::optional<double>, propertyCount> goalsOf(const TweenTarget& target) {
    return {target.to ? target.to->x : target.x,
            target.to ? target.to->y : target.y,
            target.xScale ? target.xScale : target.scale,
            target.yScale ? target.yScale : target.scale,
            target.rotation,
            target.alpha};
}

struct Motion {
    Node* node = nullptr; // removing it cancels the tween
    Ticks start{};
    Ticks length{};
    std::optional<Ticks> pausedAt{};
    Ease ease = Ease::linear;
    // Bit i stands for property i; `from` and `to` count only where it is set. With no bit left,
    // the motion still runs out its time.
    std::bitset<propertyCount> drives{};
    std::array<double, propertyCount> from{};
    std::array<double, propertyCount> to{};
    std::function<void()> completion{};
};

SlotMap<Motion> motions;
std::vector<Handle> oldestFirst; // may still list some that have gone

// Says whether it has arrived.
bool writeValues(const Motion& motion) {
    const Ticks elapsed = game_clock::time() - motion.start;
    const bool arrived = elapsed >= motion.length;
    // A linear tween from 100 to 300 over 500 ms is a quarter of the way after 125 ms, and writes
    // 150. On arrival the goal itself is written, free of rounding.
    const double way = arrived ? 1 : eased(motion.ease, Millis(elapsed) / Millis(motion.length));
    const auto properties = propertiesOf(*motion.node);
    for (std::size_t i = 0; i < propertyCount; ++i) {
        if (!motion.drives[i]) continue;
        *properties[i] = arrived ? motion.to[i] : motion.from[i] + (motion.to[i] - motion.from[i]) * way;
    }
    // Curves that overshoot, such as the back and elastic ones, can carry alpha past its range.
    motion.node->alpha = std::clamp(motion.node->alpha, 0.0, 1.0);
    return arrived;
}

// An earlier completion of the same step may have cancelled or paused it.
void complete(Handle handle) {
    Motion* motion = motions.find(handle);
    if (!motion || motion->pausedAt) return;
    // Moved out before `cancel` destroys the motion, and called last, so that the completion may
    // start new tweens on the object or remove it.
    const std::function<void()> completion = std::move(motion->completion);
    Tween(handle).cancel();
    if (completion) completion();
}

template <class Change>
void forEachMotionOf(Object object, Change change) {
    if (const Node* node = tree::find(object)) {
        // Expects each listed handle to be live, so whoever erases a motion must also take it off
        // its node's list. `change` must not start or cancel tweens of this object, as that would
        // alter the list during the loop.
        for (Handle handle : node->tweens) change(*motions.find(handle));
    }
}

} // namespace

bool Tween::exists() const {
    return motions.find(handle_) != nullptr;
}

Tween Tween::then(std::function<void()> completion) const {
    // Replaces an earlier completion, including the one that `thenRemove` sets.
    if (Motion* motion = motions.find(handle_)) motion->completion = std::move(completion);
    return *this;
}

Tween Tween::thenRemove() const {
    const Motion* motion = motions.find(handle_);
    return motion ? then([object = motion->node->self] { object.remove(); }) : *this;
}

void Tween::cancel() const {
    if (const Motion* motion = motions.find(handle_)) std::erase(motion->node->tweens, handle_);
    motions.erase(handle_);
}

Tween tween(Object object, Millis time, const TweenTarget& target) {
    Node* node = tree::find(object);
    if (!node) return {};

    // At least one tick long, so that the share of time elapsed never divides by zero.
    Motion motion{.node = node,
                  .start = game_clock::time(),
                  .length = std::max(toTicks(time), Ticks(1)),
                  .ease = target.ease};
    const auto properties = propertiesOf(*node);
    const auto goals = goalsOf(target);
    for (std::size_t i = 0; i < propertyCount; ++i) {
        motion.drives[i] = goals[i].has_value();
        motion.from[i] = *properties[i];
        motion.to[i] = goals[i].value_or(0);
    }

    // An older tween runs on to its completion, but without the properties that this one takes over.
    forEachMotionOf(object, [&](Motion& older) { older.drives &= ~motion.drives; });

    // Inserted and listed only after the loop above, which would otherwise take away this motion's
    // own properties.
    const Handle handle = motions.insert(std::move(motion));
    node->tweens.push_back(handle);
    oldestFirst.push_back(handle);
    return Tween(handle);
}

void pulse(Object object, Millis time, const TweenTarget& first, const TweenTarget& second) {
    // Each leg starts the next with the targets swapped. Cancelling destroys the completion, and
    // with it the chain.
    tween(object, time, first).then([=] { pulse(object, time, second, first); });
}

void cancelTweens(Object object) {
    if (Node* node = tree::find(object)) {
        for (Handle handle : std::exchange(node->tweens, {})) motions.erase(handle);
    }
}

void pauseTweens(Object object) {
    forEachMotionOf(object, [](Motion& motion) {
        if (!motion.pausedAt) motion.pausedAt = game_clock::time();
    });
}

void resumeTweens(Object object) {
    forEachMotionOf(object, [](Motion& motion) {
        // Started at 100, paused at 300 and resumed at 1000, it now counts from 800, so 200 have
        // still elapsed.
        if (motion.pausedAt) motion.start += game_clock::time() - *motion.pausedAt;
        motion.pausedAt.reset();
    });
}

void tweens::step() {
    // Clears out handles whose motions have gone, which the loop below relies on when it follows
    // each one unchecked.
    std::erase_if(oldestFirst, [](Handle handle) { return !motions.find(handle); });
    std::vector<Handle> arrivals;
    for (Handle handle : oldestFirst) {
        const Motion& motion = *motions.find(handle);
        if (!motion.pausedAt && writeValues(motion)) arrivals.push_back(handle);
    }
    // Kept apart from the loop above, since a completion may start tweens and so grow
    // `oldestFirst`.
    for (Handle handle : arrivals) complete(handle);
}

void tweens::reset() {
    motions.clear();
    oldestFirst.clear();
}

int tweens::live() {
    return motions.size();
}

} // namespace standto
