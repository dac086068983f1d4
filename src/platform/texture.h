// Pixels that the graphics card holds. For use within the platform layer.
#pragma once

#include <cstdint>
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

    // One to draw into, of undefined content until then. Its texels are sampled as they are, unblended. It
    // takes the pixel format of what the renderer draws on now, since the software renderer rounds a blend
    // by the format that it blends into.
    static Texture target(SDL_Renderer* renderer, int width, int height);

    // One that pictures are copied into as they are, texel for texel, of the format that they are uploaded
    // in.
    static Texture layer(SDL_Renderer* renderer, int width, int height);

    // Whether `target` would make one of this size and format now.
    bool isTargetFor(SDL_Renderer* renderer, int width, int height) const;

    SDL_Texture* get() const { return texture_.get(); }
    Vec2 size() const { return size_; }
    bool isOpaque() const { return opaque_; } // never for an empty one
    // In texels: of an uploaded picture, all that is not wholly transparent, and a texel more all round for
    // filtering, within the texture; of one to draw into, all of it. Outside it, a picture adds nothing to
    // what it is drawn on.
    const Bounds& shownTexels() const { return shown_; }

    // Unlike its address, which a later texture may get, no other texture ever has this number.
    std::uint64_t serial() const { return serial_; }

private:
    struct Release {
        std::size_t bytes;
        void operator()(SDL_Texture* texture) const;
    };

    Texture(SDL_Renderer* renderer, std::uint32_t format, int access, int width, int height);

    std::unique_ptr<SDL_Texture, Release> texture_{nullptr, Release{0}};
    Vec2 size_;
    std::uint32_t format_ = 0;
    bool opaque_ = false;
    Bounds shown_;
    std::uint64_t serial_ = 0;
};

} // namespace standto
