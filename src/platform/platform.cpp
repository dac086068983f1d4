/*
 * Brings the layer's modules up and down together and drives them in fixed steps. Both
 * constructors clear what an earlier platform left before they open anything, and the destructor
 * clears it again. Time reaches the modules through advance(), which turns it into whole steps,
 * and touches go through touch() to the input module.
 */
#include "platform/platform.h"

#include <random>
#include <stdexcept>

#include "platform/assets.h"
#include "platform/documents_folder.h"
#include "platform/input.h"
#include "platform/mixer.h"
#include "platform/screen.h"
#include "platform/seed.h"
#include "platform/sensor_world.h"
#include "platform/ticks.h"
#include "platform/window_loop.h"

namespace standto {
namespace {

void clearEverything() {
    sensor_world::reset();
    input::reset();
    scrolling::reset();
    timers::reset();
    tweens::reset();
    tree::reset();
    // After the tree, so that pictures held by its nodes alone have expired and can be dropped
    // from the map.
    Picture::releaseAll();
    game_clock::reset();
}

void openEverything(const std::filesystem::path& documentsFolder, std::uint64_t seed, bool withSound) {
    clearEverything();
    documents::open(documentsFolder);
    seedRandom(seed);
    mixer::open(withSound);
}

void step() {
    // The clock moves first, so that what runs later in the step reads the new time.
    game_clock::step();
    timers::step();
    tweens::step();
    scrolling::step();
    sensor_world::step();
    mixer::step();
}

} // namespace

Platform::Platform(const std::filesystem::path& documentsFolder, std::uint64_t seed) {
    openEverything(documentsFolder, seed, false);
}

// The screen is made before the rest is opened, so a missing display throws with nothing else to
// undo.
Platform::Platform(const char* title) : window_(std::make_unique<Screen>(title)) {
    openEverything(documents::playersFolder(), std::random_device()(), true);
    // This must follow openEverything(), whose clearing turns decoding ahead off.
    Picture::decodeSheetsAhead();
}

// The textures go here, before the screen that holds them.
Platform::~Platform() {
    mixer::close();
    clearEverything();
    assets::forgetMissing();
}

void Platform::run() {
    if (window_) runWindowLoop(*this, *window_);
}

void Platform::advance(Millis time) {
    const Ticks available = toTicks(unspent_ + time);
    // If a step were 10 ticks, 25 available would run two steps and leave 5 for the next call.
    unspent_ = available % ticksPerStep;
    for (auto steps = available / ticksPerStep; steps > 0; --steps) step();
}

void Platform::touch(const Touch& touch) {
    // Whoever gets this touch may count on the ground lying still beneath it.
    if (touch.phase == Phase::began) scrolling::stopGliding();
    input::deliver(touch);
}

bool Platform::screenshot(const std::filesystem::path& file, Vec2 size) {
    try {
        return (window_ ? *window_ : Screen::hidden()).saveStage(file, size);
    } catch (const std::runtime_error&) {
        return false;
    }
}

} // namespace standto
