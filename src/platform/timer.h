// Callbacks on the game clock. They fire in order of due time, as often in one step as they are due.
#pragma once

#include <functional>

#include "platform/clock.h"
#include "platform/display.h"

namespace standto {

class Timer {
public:
    Timer() = default;
    explicit Timer(Handle handle) : handle_(handle) {}

    bool exists() const; // it has a firing still to come
    void cancel() const;
    void pause() const; // pausing twice needs one resume
    void resume() const;
    Timer ownedBy(Object owner) const; // it ends when the owner is removed, or now if that has happened

private:
    Handle handle_;
};

Timer after(Millis delay, std::function<void()> action);
Timer every(Millis period, std::function<void()> action);

// Runs `count` times, the first after one period. The action is told which run this is, from 1.
Timer repeat(int count, Millis period, std::function<void(int run)> action);

} // namespace standto
