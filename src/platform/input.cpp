#include "platform/input.h"

#include <optional>
#include <utility>

#include "platform/hit_test.h"
#include "platform/node.h"

namespace standto::input {
namespace {

// A finger that strays no further than this is still tapping.
constexpr double tapSlop = 8;

struct OpenTouch {
    Vec2 start;
    Vec2 latest;
    bool hasMoved = false;
    Object owner{};
};

std::optional<OpenTouch> openTouch;
Object focusHolder;
bool inTouchHandler = false;

// Handlers are called on a copy, so that one may replace itself or remove its object.
bool sendTouch(Object object, const Touch& touch) {
    const Node* node = tree::find(object);
    if (!node || !node->touchHandler) return false;
    const auto handler = node->touchHandler;
    const bool wasInHandler = std::exchange(inTouchHandler, true);
    const bool handled = handler(touch);
    inTouchHandler = wasInHandler;
    return handled;
}

void sendTap(Object object, Vec2 where) {
    const Node* node = tree::find(object);
    if (!node || !node->tapHandler) return;
    const auto handler = node->tapHandler;
    handler(where);
}

// Waits for a running handler to return, which would otherwise be cancelled in the middle of its work.
void passTouchToFocus() {
    while (openTouch && !inTouchHandler && focus().exists() && openTouch->owner != focus()) {
        sendTouch(std::exchange(openTouch->owner, focus()), {Phase::cancelled, openTouch->latest});
    }
}

bool isStillInReach(Object object) {
    return focus().exists() ? object == focus() : isTouchable(object);
}

// The one that handles it, if any.
Object offer(const Touch& began) {
    for (Object object : listenersAt(began.at, Gesture::touch)) {
        if (!isStillInReach(object)) continue;
        if (sendTouch(object, began) || object.hasFocus()) return object;
    }
    return {};
}

void begin(const Touch& touch) {
    Object owner = focus();
    if (owner.exists()) {
        sendTouch(owner, touch);
    } else {
        owner = offer(touch);
    }
    openTouch = OpenTouch{.start = touch.at, .latest = touch.at, .owner = owner};
}

void follow(Vec2 at) {
    openTouch->latest = at;
    openTouch->hasMoved |= length(at - openTouch->start) > tapSlop;
}

void move(const Touch& touch) {
    follow(touch.at);
    if (openTouch->hasMoved) sendTouch(openTouch->owner, touch);
}

void close(const Touch& touch) {
    const Object owner = openTouch->owner;
    openTouch.reset();
    sendTouch(owner, touch);
}

// Those under the finger count even while the focus is held: a drag handle gives it up on "ended".
void endAsTap(const Touch& touch) {
    const Object holder = focus();
    const std::vector<Object> listeners = listenersAt(touch.at, Gesture::tap);
    close(touch);

    // Should the holder let go on this very tap, it still does not fall through to what lies beneath.
    if (holder.hasFocus()) return sendTap(holder, touch.at);
    for (Object object : listeners) {
        if (isStillInReach(object)) sendTap(object, touch.at);
    }
}

void end(const Touch& touch) {
    follow(touch.at);
    openTouch->hasMoved ? close(touch) : endAsTap(touch);
}

void cancel() {
    close({Phase::cancelled, openTouch->latest});
}

} // namespace

void deliver(const Touch& touch) {
    if (!openTouch && touch.phase != Phase::began) return;
    switch (touch.phase) {
        case Phase::began:
            if (openTouch) cancel();
            begin(touch);
            break;
        case Phase::moved: move(touch); break;
        case Phase::ended: end(touch); break;
        case Phase::cancelled: cancel(); break;
    }
    passTouchToFocus();
}

Object focus() {
    return focusHolder.exists() ? focusHolder : Object();
}

void setFocus(Object holder) {
    focusHolder = holder;
    passTouchToFocus();
}

void reset() {
    openTouch.reset();
    focusHolder = {};
    inTouchHandler = false;
}

} // namespace standto::input

void standto::cancelTouch() {
    input::deliver({Phase::cancelled, {}});
}
