/*
 * Moves an oversized group about inside a clipped frame, by drag, flick or scrollTo. Each view
 * built from a size has a Scroller in one shared list, looked up afresh by its content object, so
 * no pointer is kept while the list changes. Touches move the content at once; step() samples the
 * finger's travel while it is held, and afterwards plays out the glide. Drags, glides and scrollTo
 * targets all pass through withinEdges.
 */
#include "platform/scroll_view.h"

#include <deque>
#include <numeric>
#include <utility>

#include "platform/node.h"
#include "platform/ticks.h"
#include "platform/tween.h"

namespace standto {
namespace {

constexpr std::size_t flickSteps = 5; // a flick's speed is the finger's over this many last steps
constexpr double speedKeptEachStep = 0.94;
constexpr double slowestGlide = 0.2; // units a step

struct Scroller {
    Object content;
    Vec2 furthest; // the content's position at the bottom right

    bool held = false;
    bool dragged = false;
    Vec2 finger{};
    Vec2 travelThisStep{};
    std::deque<Vec2> recentTravel{};
    Vec2 glide{}; // units a step

    // Neither axis of `furthest` is above 0, so the clamp's bounds are in order. With a furthest.x
    // of -300, a position of -350 becomes -300 and one of 20 becomes 0.
    Vec2 withinEdges(Vec2 position) const {
        return {std::clamp(position.x, furthest.x, 0.0), std::clamp(position.y, furthest.y, 0.0)};
    }

    void shift(Vec2 offset) const { content.at(withinEdges(content.position() + offset)); }

    void grab(Vec2 at) {
        held = true;
        dragged = false;
        finger = at;
        travelThisStep = {};
        recentTravel.clear();
    }

    void dragTo(Vec2 at) {
        dragged = true;
        cancelTweens(content);
        shift(at - finger);
        // Several moves may arrive between two steps, so they add up here until step() takes the
        // sum.
        travelThisStep = travelThisStep + (at - finger);
        finger = at;
    }

    void release(Vec2 at) {
        held = false;
        if (!dragged) return;
        dragTo(at);
        if (recentTravel.empty()) return;
        // Samples of 4, 6, 8, 6 and 6 units give a glide of 6 units a step. Five steps of a still
        // finger push out all earlier movement and give no glide.
        const Vec2 travel = std::accumulate(recentTravel.begin(), recentTravel.end(), Vec2{});
        glide = travel * (1 / static_cast<double>(recentTravel.size()));
    }

    void follow(const Touch& touch) {
        switch (touch.phase) {
            case Phase::began: grab(touch.at); break;
            case Phase::moved: dragTo(touch.at); break;
            case Phase::ended: release(touch.at); break;
            case Phase::cancelled: held = false; break;
        }
    }

    void step() {
        if (held) {
            recentTravel.push_back(std::exchange(travelThisStep, {}));
            if (recentTravel.size() > flickSteps) recentTravel.pop_front();
        } else if (length(glide) >= slowestGlide) {
            shift(glide);
            // A glide of 10 units a step drops below slowestGlide after 64 steps, some 163 units
            // on.
            glide = glide * speedKeptEachStep;
        }
    }
};

std::vector<Scroller> scrollers;

Scroller* scrollerOf(Object content) {
    const auto found = std::ranges::find(scrollers, content, &Scroller::content);
    return found != scrollers.end() ? &*found : nullptr;
}

} // namespace

ScrollView::ScrollView(Vec2 scrollableSize) {
    const Object frame = tree::add(Group{.clipsToContentArea = true}, {});
    const Object backing = rectangle(screenCentre, contentSize).tint(black).blockInput().in(frame);
    content_ = group().in(frame);

    // The backing lies beneath all the content, so it gets just the touches that nothing else handles.
    backing.onTouch([content = content_](const Touch& touch) {
        if (Scroller* scroller = scrollerOf(content)) scroller->follow(touch);
        return true;
    });

    // An axis on which everything fits gets 0 as its furthest position, and so stays put.
    const Vec2 overhang = contentSize - scrollableSize;
    scrollers.push_back({content_, {std::min(overhang.x, 0.0), std::min(overhang.y, 0.0)}});
}

void ScrollView::scrollTo(Vec2 contentPosition, Millis time) const {
    Scroller* scroller = scrollerOf(content_);
    if (!scroller) return;
    scroller->glide = {};
    cancelTweens(content_);
    tween(content_, time, {.to = scroller->withinEdges(contentPosition), .ease = Ease::inOutSine});
}

void scrolling::step() {
    // Must come first, so that no glide is applied to content that has gone.
    std::erase_if(scrollers, [](const Scroller& scroller) { return !scroller.content.exists(); });
    for (Scroller& scroller : scrollers) scroller.step();
}

void scrolling::stopGliding() {
    for (Scroller& scroller : scrollers) scroller.glide = {};
}

void scrolling::reset() {
    scrollers.clear();
}

} // namespace standto
