// The fixture of the display tests: a fresh platform, a finger, a log of what happened, and pictures to
// order.
#pragma once

#include <SDL_image.h>
#include <gmock/gmock.h>

#include <string>
#include <utility>
#include <vector>

#include "platform/display.h"
#include "platform/inspect.h"
#include "platform/platform.h"
#include "platform/sdl_owner.h"
#include "scratch_folder.h"

namespace standto {

inline void PrintTo(Vec2 point, std::ostream* out) {
    *out << '(' << point.x << ", " << point.y << ')';
}

class StageTest : public testing::Test {
protected:
    void press(Vec2 at) { platform.touch({Phase::began, at}); }
    void move(Vec2 at) { platform.touch({Phase::moved, at}); }
    void release(Vec2 at) { platform.touch({Phase::ended, at}); }

    void tap(Vec2 at) {
        press(at);
        release(at);
    }

    std::function<void()> note(std::string entry) {
        return [this, entry] { log.push_back(entry); };
    }

    std::vector<std::string> takeLog() { return std::exchange(log, {}); }

    // Writes a PNG or a JPEG, as its name says, and gives the name by which the platform finds it.
    std::string makePicture(const std::string& name, int width, int height,
                            const std::function<SDL_Color(int x, int y)>& colourAt) const {
        const SdlOwner<SDL_Surface> surface(
            SDL_CreateRGBSurfaceWithFormat(0, width, height, 32, SDL_PIXELFORMAT_RGBA32));
        auto* pixels = static_cast<SDL_Color*>(surface->pixels);
        for (int i = 0; i < width * height; ++i) pixels[i] = colourAt(i % width, i / width);
        const std::string file = folder.path() / name;
        name.ends_with(".jpg") ? IMG_SaveJPG(surface.get(), file.c_str(), 90)
                               : IMG_SavePNG(surface.get(), file.c_str());
        return file;
    }

    std::string makePicture(const std::string& name, int width, int height, SDL_Color colour) const {
        return makePicture(name, width, height, [=](int, int) { return colour; });
    }

    ScratchFolder folder;
    Platform platform{folder.path(), 1};
    std::vector<std::string> log;
};

} // namespace standto
