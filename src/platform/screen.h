// Where the stage is drawn: a window, or a hidden stand-in for one. For use within the platform layer.
#pragma once

#include <filesystem>

#include "platform/renderer.h"
#include "platform/sdl_owner.h"

namespace standto {

// Failing to open one throws std::runtime_error, with one line for the player. SDL has one video driver at a
// time, so a program has either a window or the hidden screen.
class Screen {
public:
    explicit Screen(const char* title);

    // Needs no display. It is opened when first asked for.
    static Screen& hidden();

    void showStage();
    void forgetPictures() { renderer_.forgetPictures(); } // when the device has lost its render targets
    bool saveStage(const std::filesystem::path& file, Vec2 size);

    // For tools that measure drawing on the same device. The stage is drawn onto whichever target it has.
    SDL_Renderer* device() const { return device_.get(); }

    // Where a point of the window lies in content-area units.
    Vec2 toContent(int x, int y) const;

private:
    struct Video {
        explicit Video(const char* driver); // none: whichever reaches the display
        ~Video();
        Video(const Video&) = delete;
        Video& operator=(const Video&) = delete;
    };

    Screen(const char* driver, const char* title, Uint32 windowFlags, Uint32 rendererFlags);

    Video video_;
    SdlOwner<SDL_Window> window_;
    SdlOwner<SDL_Renderer> device_;
    Renderer renderer_;
};

} // namespace standto
