// Watches the game for anything that a player would see to be broken, whatever he had done.
#pragma once

#include <cstdint>
#include <filesystem>
#include <map>
#include <stdexcept>
#include <string>

#include "platform/inspect.h"
#include "state/records.h"

namespace standto {

struct Foul : std::runtime_error {
    using runtime_error::runtime_error;
};

inline void require(bool holds, std::string_view complaint) {
    if (!holds) throw Foul(std::string(complaint));
}

// Whether a finger on that point of the screen, or on the object's middle, would reach it.
bool answersAt(Object object, Vec2 at);
bool answers(Object object);

// Each look throws a `Foul` at the first thing wrong.
class Referee {
public:
    void afterTouch(Phase phase);
    void afterWait(Millis time); // no more than a fraction of a second

    // Every visit must find as much alive as the first did.
    void atMenu();

private:
    struct Track {
        Vec2 position;
        bool wasMoving = false;
        Millis stalled{}; // for how long it should have been getting somewhere, and has not
    };

    void look(Millis elapsed);
    void follow(const Unit& unit, Millis elapsed);
    void follow(const Zombie& zombie, Millis elapsed);
    void checkFocus() const;
    void checkControls(Millis elapsed);
    void checkSaves();

    bool isFingerDown_ = false;
    PlaySession session_ = PlaySession::newGame;
    Millis timeInSession_{};
    Millis timeWithControlsDue_{};
    Millis timeSincePlanningTick_{};
    int planningTick_ = 0;
    std::map<std::uint32_t, Track> soldiers_; // by serial
    std::map<std::uint32_t, Track> zombies_;
    std::filesystem::file_time_type savesChecked_;
    std::string firstCensus_;
};

} // namespace standto
