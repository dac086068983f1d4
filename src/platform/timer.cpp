/*
 * Runs callbacks at set points of game time. Each timer's state lives in `alarms`, while `diary`
 * sorts the timers that are not paused by due time, so a step need only look at its front.
 * `after`, `every` and `repeat` all book through `schedule`, and `timers::step` fires from the
 * front until the next one lies in the future. A Timer is just a handle, and its methods do
 * nothing once the alarm has gone.
 */
#include "platform/timer.h"

#include <map>
#include <memory>

#include "platform/node.h"
#include "platform/slot_map.h"
#include "platform/ticks.h"

namespace standto {
namespace {

// With no delay at all, a timer that sets itself again would never let its step end.
constexpr Ticks shortestPeriod = 1ms;

using Action = std::function<void(int run)>;

// The defaulted comparison takes the members in order, so `due` must stay ahead of `serial`.
struct Appointment {
    Ticks due{};
    std::uint64_t serial = 0; // of two that are due together, the older fires first

    friend auto operator<=>(const Appointment&, const Appointment&) = default;
};

struct Alarm {
    // Must equal the key in `diary` while the alarm is not paused, since that entry is found again
    // by this value.
    Appointment next;
    Ticks period{};
    std::optional<int> count;       // none: without end
    std::shared_ptr<Action> action; // shared with a run in progress, which may cancel it
    int runs = 0;
    std::optional<Ticks> pausedAt{};
    Object owner{};
};

SlotMap<Alarm> alarms;
std::map<Appointment, Handle> diary; // every alarm that is not paused
std::uint64_t alarmsSet = 0;

Timer schedule(std::optional<int> count, Millis time, Action action) {
    const Ticks period = std::max(toTicks(time), shortestPeriod);
    const Appointment first{game_clock::time() + period, ++alarmsSet};
    const Handle handle = alarms.insert({first, period, count, std::make_shared<Action>(std::move(action))});
    diary.emplace(first, handle);
    return Timer(handle);
}

Action uncounted(std::function<void()> action) {
    return [action = std::move(action)](int) { action(); };
}

void leaveOwner(const Alarm& alarm, Handle handle) {
    if (Node* owner = tree::find(alarm.owner)) std::erase(owner->timers, handle);
}

// The books are done first, so that the action may cancel or pause its own timer.
void fire(Handle handle) {
    Alarm& alarm = *alarms.find(handle);
    // Taken out first, because the last run cancels the timer below and `alarm` then refers to
    // nothing.
    const std::shared_ptr<Action> action = alarm.action;
    const int run = ++alarm.runs;
    // An empty count equals no number, so a timer without end always takes the other branch.
    if (run == alarm.count) {
        Timer(handle).cancel();
    } else {
        diary.erase(alarm.next);
        // Counted from the due time, not from now, so a late step loses no run: with a period of
        // 10 ms, due at 20 and the clock at 45, it fires for 20, 30 and 40 and is next due at 50.
        alarm.next.due += alarm.period;
        diary.emplace(alarm.next, handle);
    }
    (*action)(run);
}

} // namespace

bool Timer::exists() const {
    return alarms.find(handle_) != nullptr;
}

void Timer::cancel() const {
    const Alarm* alarm = alarms.find(handle_);
    if (!alarm) return;
    leaveOwner(*alarm, handle_);
    diary.erase(alarm->next);
    alarms.erase(handle_);
}

void Timer::pause() const {
    Alarm* alarm = alarms.find(handle_);
    if (!alarm || alarm->pausedAt) return;
    alarm->pausedAt = game_clock::time();
    diary.erase(alarm->next);
}

void Timer::resume() const {
    Alarm* alarm = alarms.find(handle_);
    if (!alarm || !alarm->pausedAt) return;
    // Keeps the time that was left: due at 500, paused at 300 and resumed at 900, it is now due at
    // 1100.
    alarm->next.due += game_clock::time() - *alarm->pausedAt;
    alarm->pausedAt.reset();
    diary.emplace(alarm->next, handle_);
}

Timer Timer::ownedBy(Object owner) const {
    // Once cancelled, the timer is not found below, so the owner is not looked up after it has
    // gone.
    if (!owner.exists()) cancel();
    if (Alarm* alarm = alarms.find(handle_)) {
        leaveOwner(*alarm, handle_);
        alarm->owner = owner;
        tree::find(owner)->timers.push_back(handle_);
    }
    return *this;
}

Timer after(Millis delay, std::function<void()> action) {
    return schedule(1, delay, uncounted(std::move(action)));
}

Timer every(Millis period, std::function<void()> action) {
    return schedule(std::nullopt, period, uncounted(std::move(action)));
}

Timer repeat(int count, Millis period, std::function<void(int run)> action) {
    // Runs are counted from 1 and would never equal a count of zero or less, so such a timer would
    // not end.
    return count > 0 ? schedule(count, period, std::move(action)) : Timer();
}

void timers::step() {
    while (!diary.empty() && diary.begin()->first.due <= game_clock::time()) fire(diary.begin()->second);
}

void timers::reset() {
    alarms.clear();
    diary.clear();
}

int timers::live() {
    return alarms.size();
}

} // namespace standto
