#include "playtest.h"

#include "flow/start_up.h"
#include "state/game_state.h"

namespace standto {

Playtest::Playtest(const std::filesystem::path& documentsFolder, std::uint64_t seed)
    : platform_(documentsFolder, seed) {
    game = {};
    startGame();
}

// The state holds sounds and sheets, which must not be carried over into the next platform.
Playtest::~Playtest() {
    game = {};
}

void Playtest::press(Vec2 at) {
    finger_ = at;
    platform_.touch({Phase::began, finger_});
}

void Playtest::move(Vec2 to) {
    finger_ = to;
    platform_.touch({Phase::moved, finger_});
}

void Playtest::release() {
    platform_.touch({Phase::ended, finger_});
}

void Playtest::cancel() {
    platform_.touch({Phase::cancelled, finger_});
}

void Playtest::tap(Vec2 at) {
    press(at);
    release();
}

void Playtest::drag(Vec2 from, Vec2 to) {
    constexpr double moves = 8;
    press(from);
    for (int i = 1; i < moves; ++i) move(from + (to - from) * (i / moves));
    move(to);
    release();
}

void Playtest::wait(Millis time) {
    platform_.advance(time);
}

bool Playtest::shot(const std::filesystem::path& file, Vec2 size) {
    return platform_.screenshot(file, size);
}

} // namespace standto
