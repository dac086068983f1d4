// Pixels that the graphics card holds. For use within the platform layer.
#pragma once

#include <memory>

#include "platform/geometry.h"
#include "platform/pixels.h"

struct SDL_Renderer;
struct SDL_Texture;

namespace standto {

// It must go before its renderer does. One that could not be made is empty, and draws nothing.
class Texture {
public:
    Texture() = default;
    Texture(SDL_Renderer* renderer, const Pixels& pixels);

    SDL_Texture* get() const { return texture_.get(); }
    Vec2 size() const { return size_; }
    bool isOpaque() const { return opaque_; }

private:
    struct Release {
        std::size_t bytes;
        void operator()(SDL_Texture* texture) const;
    };

    std::unique_ptr<SDL_Texture, Release> texture_{nullptr, Release{0}};
    Vec2 size_;
    bool opaque_ = false;
};

} // namespace standto
