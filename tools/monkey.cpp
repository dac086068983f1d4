/*
 * Plays one round of seeded random touches and waits. The run goes to the menu, on to its opening,
 * through the mischief and back to the menu. Its touches and waits come down to touch() and
 * wait(), which count and trace the event, pass it to the playtest and then have the referee look.
 * A Foul thrown on the way unwinds to run(), which turns it into the returned text.
 */
#include "monkey.h"

#include <algorithm>
#include <ostream>

#include "state/battlefield.h"
#include "state/game_state.h"
#include "state/hud.h"

namespace standto {
namespace {

constexpr Bounds wholeScreen{0, 0, contentWidth, contentHeight};
constexpr Millis timeBetweenLooks = 250ms;

Bounds partOnScreen(Bounds box) {
    return {std::max(box.left, 0.0), std::max(box.top, 0.0), std::min(box.right, contentWidth),
            std::min(box.bottom, contentHeight)};
}

bool isOnField(Object object) {
    return object.exists() && (object == game.scrollView.content() || isOnField(object.parent()));
}

bool interruptsPlay(Object control) {
    const bool isOnPlinth = control.parent() == game.hudGroup && control.position().y == settingsSpot.y;
    return isOnPlinth || control == game.pauseButton;
}

} // namespace

// The dice have to be declared before the members that roll them, since members are built in the
// order of the class. Seed 13 takes opening 13 % 11 = 2, the demo.
Monkey::Monkey(const std::filesystem::path& documentsFolder, std::uint64_t seed, std::ostream* trace)
    : dice_(seed),
      opening_(static_cast<Opening>(seed % openings)),
      longestDawdle_(oneOf(std::array{300, 1200, 4000})),
      isKeen_(chance(70)),
      trace_(trace),
      play_(documentsFolder, seed) {}

std::optional<std::string> Monkey::run() {
    try {
        goToMenu();
        reachOpening();
        // The limit is fixed before the first event, so what it took to reach the opening does not
        // count. The last gesture may overshoot, a drag by up to seven events.
        for (const int last = events_ + eventsInARound; events_ < last;) misbehave();
        goToMenu();
    } catch (const Foul& foul) {
        return "event " + std::to_string(events_) + ", level " + std::to_string(game.level) + ", " +
               std::string(toWord(game.playSession)) + ": " + foul.what();
    }
    return std::nullopt;
}

void Monkey::misbehave() {
    const int draw = between(1, 100);
    if (draw > 75) return dawdle();
    if (draw > 45) return drag();

    const bool getsOnWithIt = isKeen_ && !inSession(PlaySession::gameInProgress) && chance(8);
    const Vec2 at = getsOnWithIt ? battleButtonSpot : aim();
    tap(at);
    if (chance(10)) tap(at);
}

// With no moves it is a hold. Now and then the release is lost, and the next press has to clear up.
void Monkey::drag() {
    Vec2 at = aim();
    touch(Phase::began, at);
    for (int moves = between(0, 4); moves > 0; --moves) {
        at = chance(25) ? at + within({-12, -12, 12, 12}) : dropSpot();
        touch(Phase::moved, at);
    }
    if (chance(30)) dawdle();
    if (chance(30)) touch(Phase::moved, at = dropSpot());
    // Out of 100 drags about 82 end in a release, 15 in a cancel and 3 in nothing.
    if (chance(97)) touch(chance(85) ? Phase::ended : Phase::cancelled, at);
}

void Monkey::dawdle() {
    wait(Millis(between(1, chance(50) ? 100 : longestDawdle_)));
}

// Controls and figures take turns, or a crowded field would get all the attention.
Vec2 Monkey::aim() {
    std::vector<Object> targets = inspect::listeners();
    if (chance(60)) std::erase_if(targets, isOnField);
    if (isKeen_ && chance(90)) std::erase_if(targets, interruptsPlay);
    if (targets.empty() || chance(5)) return within(wholeScreen);

    // Mostly at one that will answer; sometimes at one that a screen or a panel should be shielding.
    Vec2 at;
    // If no try finds a target that answers, the last point drawn is used all the same.
    for (int tries = chance(90) ? 12 : 1; tries > 0; --tries) {
        const Object target = oneOf(targets);
        at = within(partOnScreen(target.contentBounds()));
        if (answersAt(target, at)) break;
    }
    return at;
}

// Where a finger has to be for what it drags to land on something.
Vec2 Monkey::dropSpot() {
    std::vector<Vec2> spots;
    const auto add = [&](const auto& entities) {
        for (const auto& entity : entities) spots.push_back(onScreen(entity.position()));
    };
    add(game.unit);
    add(game.zombie);
    add(game.barricade);
    add(game.obstacle);
    add(game.enemyGoal);
    add(game.pickUp);
    if (spots.empty() || chance(30)) return within({-50, -50, contentWidth + 50, contentHeight + 50});
    return oneOf(spots) + Vec2{0, dragOffsetY};
}

void Monkey::touch(Phase phase, Vec2 at) {
    ++events_;
    // Written and flushed before the game gets the event, so that a crash leaves its cause as the
    // last line.
    if (trace_) {
        *trace_ << events_ << ' ' << spelled("press", "move", "release", "cancel")[indexOf(phase)] << ' '
                << at.x << ' ' << at.y << std::endl;
    }
    switch (phase) {
        case Phase::began: play_.press(at); break;
        case Phase::moved: play_.move(at); break;
        case Phase::ended: play_.release(); break;
        case Phase::cancelled: play_.cancel(); break;
    }
    referee_.afterTouch(phase);
}

void Monkey::tap(Vec2 at) {
    touch(Phase::began, at);
    touch(Phase::ended, at);
}

void Monkey::wait(Millis time) {
    ++events_;
    if (trace_) *trace_ << events_ << " wait " << time.count() << std::endl;
    // A wait of 600 ms is looked at after 250, 250 and 100 ms, and counts as a single event.
    for (; time > 0ms; time -= timeBetweenLooks) {
        const Millis slice = std::min(time, timeBetweenLooks);
        play_.wait(slice);
        referee_.afterWait(slice);
    }
}

// The standard distributions differ between libraries, and a seed must mean the same everywhere.
int Monkey::between(int low, int high) {
    // High must not be below low: with high one less, the modulus would be zero.
    return low + static_cast<int>(dice_() % static_cast<std::uint64_t>(high - low + 1));
}

Vec2 Monkey::within(Bounds box) {
    // The braces make x draw before y. As arguments of a plain call the order would be open, and a
    // seed could differ between builds.
    return {box.left + box.width() * between(1, 99) / 100, box.top + box.height() * between(1, 99) / 100};
}

} // namespace standto
