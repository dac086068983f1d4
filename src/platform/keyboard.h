// The on-screen keyboard, and the look that it shares with the text field. For use within the platform layer.
#pragma once

#include <functional>
#include <string>

#include "platform/display.h"

namespace standto {

namespace theme {
inline constexpr Colour face{0.96, 0.83, 0.2};
inline constexpr Colour paleFace{1, 0.97, 0.72};
inline constexpr Colour darkFace{0.72, 0.58, 0.1};
inline constexpr Colour rim{0.36, 0.28, 0.04};
inline constexpr Colour ink{0.13, 0.11, 0.03};
inline constexpr Colour pressed = amber;
} // namespace theme

struct KeyboardSetup {
    double height = 0;
    std::string allowedCharacters; // the other keys are dimmed and dead
    bool startsShifted = false;
    std::function<void(char letter)> onLetter;
    std::function<void()> onDelete;
    std::function<void()> onOk;
};

// A group along the bottom of the screen. Shift lasts for one letter.
Object keyboard(KeyboardSetup setup);

} // namespace standto
