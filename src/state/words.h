// The game's closed sets of words, and their spellings in files and sequence names.
#pragma once

#include <array>
#include <cstddef>
#include <optional>
#include <string_view>

namespace standto {

// The order must match spellings(PlaySession) below, because words and spellings are paired by
// place alone. A word put in the middle of one list and not the other shifts all that follow it.
// The same holds for the other sets that have spellings.
enum class PlaySession {
    newGame,
    planning,
    planningStageTutorial,
    gameInProgress,
    gamePaused,
    won,
    completed,
    lostBuildingDestroyed,
    lostLastManDown,
    lost,
    quit,
    demo,
    loadedPlayerSave,
    loadedAutoSave,
};

// Clockwise on the screen, which is also the order of the image sheets.
enum class Facing { right, downRight, down, downLeft, left, upLeft, up, upRight };

enum class Action { wait, wait2, fire, fix, hop, melee, run, rest, die, hit, burst, jump, prepareJump };

// What a sensor belongs to.
enum class ObjType {
    unitAttackArea,
    unitMelee,
    unitForwardSensor,
    normalZombie,
    fatZombie,
    leaperZombie,
    barricade,
    obstacle,
    enemyGoal,
    defenceTile,
    pickUp,
};

enum class UnitClass { noob, regular, veteran, elite };
// Tables elsewhere are indexed by this order, the lights among them.
enum class TimeOfDay { day, dusk, night, dawn };
// rollSpawnPoint keeps its points in this order.
enum class Edge { right, left, top, bottom };
enum class StatsDisplay { off, stats, ranges };
enum class PickUpKind { fatiguePickup, healthPickup, cashPickup };
enum class PerformanceGrade { aPlus, a, bPlus, b, cPlus, c, d, e };

// The array takes its length from the number of words passed, so no count has to be kept.
template <class... Words>
constexpr auto spelled(Words... words) {
    return std::array{std::string_view(words)...};
}

// The argument's type alone picks the overload; its value is ignored.
constexpr auto spellings(PlaySession) {
    return spelled("new", "planning", "planningStageTutorial", "gameInProgress", "gamePaused", "won",
                   "completed", "lostBuildingDestroyed", "lostLastManDown", "lost", "quit", "demo",
                   "loadedPlayerSave", "loadedAutoSave");
}

constexpr auto spellings(Facing) {
    return spelled("right", "downRight", "down", "downLeft", "left", "upLeft", "up", "upRight");
}

constexpr auto spellings(Action) {
    return spelled("wait", "wait2", "fire", "fix", "hop", "melee", "run", "rest", "die", "hit", "burst",
                   "jump", "prepareJump");
}

constexpr auto spellings(ObjType) {
    return spelled("unitAttackArea", "unitMelee", "unitForwardSensor", "normalZombie", "fatZombie",
                   "leaperZombie", "barricade", "obstacle", "enemyGoal", "defenceTile", "pickUp");
}

constexpr auto spellings(UnitClass) {
    return spelled("noob", "regular", "veteran", "elite");
}

constexpr auto spellings(PerformanceGrade) {
    return spelled("A+", "A", "B+", "B", "C+", "C", "D", "E");
}

// A word's place in its set, for tables with one row to a word.
template <class Word>
constexpr std::size_t indexOf(Word word) {
    return static_cast<std::size_t>(word);
}

// Works for sets that have a spellings overload; for another, such as Edge, it does not compile.
// Action::fix is at place 3, which gives "fix".
template <class Word>
constexpr std::string_view toWord(Word word) {
    return spellings(word)[indexOf(word)];
}

// The caller names the set, as it cannot be deduced from the text: fromWord<Facing>("left")
// matches at place 4 and gives Facing::left. The match is exact, capitals included.
template <class Word>
constexpr std::optional<Word> fromWord(std::string_view spelling) {
    constexpr auto known = spellings(Word{});
    for (std::size_t i = 0; i < known.size(); ++i) {
        if (known[i] == spelling) return static_cast<Word>(i);
    }
    // An unknown spelling gives nothing and not some default word, so the caller must decide what
    // to do with it.
    return std::nullopt;
}

} // namespace standto
