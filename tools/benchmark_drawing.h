// The benchmark's view of drawing: how much a frame covers and what it costs, against the least that SDL can
// do with the same device.
#pragma once

#include <SDL.h>

#include <string>

#include "platform/clock.h"
#include "platform/geometry.h"
#include "platform/sdl_owner.h"

namespace standto {

struct FrameCost {
    // What the triangles handed to SDL covered, on any target, in areas of the frame's own. A frame that
    // draws every pixel once draws 1.
    double windowAreas = 0;
    // In processor time on every thread, since a graphics driver with no card does its work on several.
    Millis processor{};
    Millis wall{};
};

// Frames of one size on the hidden screen's device, while it lives: on its window at the window's own size,
// and otherwise on a texture.
class DrawingTarget {
public:
    explicit DrawingTarget(Vec2 size);
    ~DrawingTarget();
    DrawingTarget(const DrawingTarget&) = delete;
    DrawingTarget& operator=(const DrawingTarget&) = delete;

    // Each waits until the driver has finished.
    FrameCost drawStage() const;
    // Clears, stretches one opaque picture over the whole target and presents: the least that a frame costs.
    FrameCost drawBare() const;

private:
    Vec2 size_;
    SdlOwner<SDL_Texture> texture_;
    mutable SdlOwner<SDL_Texture> picture_; // for the bare loop
};

// The name that SDL gives the renderer of the hidden screen.
std::string rendererName();

// Throws std::runtime_error if the count of window-areas is wrong for shapes whose areas are known.
void checkAreaCount();

// Makes every texture that drawing the stage would, without spending any time on pixels.
void rehearseFrame();

// Starts the game as a player does, with a window and sound, and ends the process once its first frame
// has been shown.
[[noreturn]] void showFirstScreen();

} // namespace standto
