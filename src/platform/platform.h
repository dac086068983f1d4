// Opens and closes the whole layer, and feeds it time and touches.
#pragma once

#include <cstdint>
#include <filesystem>
#include <memory>

#include "platform/clock.h"
#include "platform/touch.h"

namespace standto {

class Screen;

// One exists at a time. Each starts with an empty stage, a clock at 0 and nothing playing, pending or sensed.
class Platform {
public:
    // With no window and no sound device, for tools and tests.
    Platform(const std::filesystem::path& documentsFolder, std::uint64_t seed);

    // With a window, sound if there is a device, the player's documents folder and a fresh seed.
    // Throws std::runtime_error, with one line for the player, if there is no display.
    explicit Platform(const char* title);

    ~Platform();
    Platform(const Platform&) = delete;
    Platform& operator=(const Platform&) = delete;

    // Runs on real time and the window's input until the window is closed.
    void run();

    // Runs as many whole steps as fit, and keeps the remainder for the next call.
    void advance(Millis time);

    // What the finger did. A "moved" within a few units of where it came down is swallowed.
    void touch(const Touch& touch);

    // Draws the screen into a PNG of the given size in pixels, letterboxed as a window would be.
    [[nodiscard]] bool screenshot(const std::filesystem::path& file, Vec2 size = contentSize);

private:
    std::unique_ptr<Screen> window_;
    Millis unspent_{};
};

} // namespace standto
