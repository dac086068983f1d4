// The benchmark's view of drawing: the game's frames, and what SDL alone takes to draw the same.
#pragma once

#include "platform/clock.h"

namespace standto {

// In processor time on every thread, since a graphics driver with no card does its work on several.
struct FrameCost {
    Millis game{};
    Millis bare{};
    int quads = 0;
};

// Draws the stage as it is now, and then a bare SDL loop draws whatever of that was visible.
FrameCost compareFrame();

// Makes every texture that drawing the stage would, without spending any time on pixels.
void rehearseFrame();

// Starts the game as a player does, with a window and sound, and ends the process once its first frame
// has been shown.
[[noreturn]] void showFirstScreen();

} // namespace standto
