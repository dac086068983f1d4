// A seeded monkey that pokes at whatever is on the screen, to find what a careful player never would.
#pragma once

#include <cstdint>
#include <filesystem>
#include <iosfwd>
#include <optional>
#include <random>
#include <string>

#include "flow/save_format.h"
#include "monkey_referee.h"
#include "playtest.h"

namespace standto {

// One round in an empty documents folder. The seed decides all of it, and neighbouring seeds take the
// openings in turn.
class Monkey {
public:
    enum class Opening {
        menu,
        tutorial,
        demo,
        planning,
        attack,
        pause,
        victory,
        lastVictory,
        farmhouseFalls,
        lastManFalls,
        watchdog,
    };
    static constexpr int openings = static_cast<int>(Opening::watchdog) + 1;
    static constexpr int eventsInARound = 2000; // presses, moves, releases, cancels and waits

    // Every event is written to the trace, if there is one.
    Monkey(const std::filesystem::path& documentsFolder, std::uint64_t seed, std::ostream* trace = nullptr);

    // Goes to the opening, misbehaves, and finds its way back to the menu. Gives the first fault that it
    // sees.
    std::optional<std::string> run();

private:
    // The way to an opening, and the way back.
    SaveSet rollSave();
    UnitSaveRecord rollSoldier();
    void load(const SaveSet& save);
    void reachOpening();
    void tapUntil(bool (*hasArrived)(), const char* destination);
    void tapImage(std::string_view file);
    void goToMenu();

    // Mischief.
    void misbehave();
    void drag();
    void dawdle();
    Vec2 aim();
    Vec2 dropSpot();

    // Events, each followed by the referee's look.
    void touch(Phase phase, Vec2 at);
    void tap(Vec2 at);
    void wait(Millis time);

    // Its own dice, so that it takes no draws from the game's.
    int between(int low, int high);
    bool chance(int percent) { return between(1, 100) <= percent; }
    Vec2 within(Bounds box);
    auto oneOf(const auto& choices) { return choices[between(0, static_cast<int>(choices.size()) - 1)]; }

    std::mt19937_64 dice_;
    Opening opening_;
    int longestDawdle_; // in ms; some monkeys are frantic and some let a battle unfold
    bool isKeen_;       // on fighting; any other spends its time in pauses, panels and new games
    std::ostream* trace_;
    Playtest play_;
    Referee referee_;
    int events_ = 0;
};

} // namespace standto
