// Ownership of what SDL hands out. For use within the platform layer.
#pragma once

#include <SDL.h>

#include <memory>

namespace standto {

struct SdlDeleter {
    void operator()(SDL_Surface* surface) const { SDL_FreeSurface(surface); }
    void operator()(SDL_Texture* texture) const { SDL_DestroyTexture(texture); }
    void operator()(SDL_Renderer* renderer) const { SDL_DestroyRenderer(renderer); }
    void operator()(SDL_Window* window) const { SDL_DestroyWindow(window); }
};

template <class Thing>
using SdlOwner = std::unique_ptr<Thing, SdlDeleter>;

} // namespace standto
