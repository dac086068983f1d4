// The game under a scripted finger: no window, no sound device, and a clock that moves only when told to.
#pragma once

#include <cstdint>
#include <filesystem>
#include <string_view>

#include "platform/display.h"
#include "platform/documents.h"
#include "platform/platform.h"

namespace standto {

// What is drawn now, by a picture's file name or by some of a text's words.
Object shownImage(std::string_view file);
Object shownText(std::string_view words);

inline bool shows(std::string_view fileOrWords) {
    return shownImage(fileOrWords).exists() || shownText(fileOrWords).exists();
}

// Starts where the game starts. One exists at a time. Points are in content-area units.
class Playtest {
public:
    explicit Playtest(const std::filesystem::path& documentsFolder, std::uint64_t seed = 1);
    ~Playtest();

    void press(Vec2 at);
    void move(Vec2 to);
    void release();
    void cancel();
    void tap(Vec2 at);
    void drag(Vec2 from, Vec2 to); // takes no time, and so leaves the view no momentum

    void wait(Millis time);

    // Draws the screen into a PNG of the given size in pixels.
    [[nodiscard]] bool shot(const std::filesystem::path& file, Vec2 size = contentSize);

    // The game, its entities and the screen as they are now, and the sounds started since the last call.
    Table state();

    // Carries out one line of a script, such as "tap 568 320", and gives its answer.
    Table command(std::string_view line);

private:
    Platform platform_;
    Vec2 finger_;
};

} // namespace standto
