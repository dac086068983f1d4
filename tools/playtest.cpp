/*
 * Runs the game on a platform of its own, under one finger. The constructor empties the game's
 * state and starts the game, after which touches and waits go straight to the platform. The
 * finger's last place is kept, so a release or cancel happens where the last press or move was.
 */
#include "playtest.h"

#include <algorithm>

#include "flow/start_up.h"
#include "platform/inspect.h"
#include "state/game_state.h"

namespace standto {
namespace {

Object topmost(const std::vector<inspect::Drawn>& drawn, auto matches) {
    // Searched from the back, because what is drawn last lies on top; no match gives an object
    // that does not exist.
    const auto found = std::find_if(drawn.rbegin(), drawn.rend(), matches);
    return found == drawn.rend() ? Object() : found->object;
}

} // namespace

Object shownImage(std::string_view file) {
    return topmost(inspect::images(), [file](const auto& drawn) { return drawn.name == file; });
}

Object shownText(std::string_view words) {
    return topmost(inspect::texts(),
                   [words](const auto& drawn) { return drawn.name.find(words) != std::string::npos; });
}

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
    // Seven steps of an eighth, then the exact end: from 0 to 80 it goes 10, 20 and so on to 70,
    // then 80.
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
