/*
 * Makes SDL textures, either from uploaded pixels or as surfaces to draw into, and keeps a running
 * total of the bytes they take. The upload constructor, `target` and `layer` all go through one
 * private constructor, which sets size, format, shown area and serial. The deleter carries the
 * byte count of its own texture, so destroying it takes off the same amount that was added. The
 * total and the serial counter are shared by the whole file without a lock, so textures must be
 * made and destroyed on one thread.
 */
#include "platform/texture.h"

#include <SDL.h>

#include <algorithm>

#include "platform/memory.h"

namespace standto {
namespace {

std::size_t bytesInUse = 0;
std::uint64_t texturesMade = 0;

// The answer depends on the render target bound at the time of the call; the window's format
// counts when there is none.
std::uint32_t formatDrawnOn(SDL_Renderer* renderer) {
    Uint32 format = SDL_PIXELFORMAT_UNKNOWN;
    if (SDL_Texture* target = SDL_GetRenderTarget(renderer)) {
        SDL_QueryTexture(target, &format, nullptr, nullptr, nullptr);
    } else if (SDL_Window* window = SDL_RenderGetWindow(renderer)) {
        format = SDL_GetWindowPixelFormat(window);
    }
    return format == SDL_PIXELFORMAT_UNKNOWN ? Uint32(SDL_PIXELFORMAT_RGBA32) : format;
}

// Empty if every pixel is wholly transparent.
Bounds shownTexelsOf(const Pixels& pixels) {
    // The box starts inside out, so the first visible pixel sets all four edges. In a 10 by 10
    // picture, a lone pixel at (5, 3) gives 5, 3, 6, 4, which is widened below to 4, 2, 7, 5.
    int left = pixels.width();
    int top = pixels.height();
    int right = 0;
    int bottom = 0;
    for (int y = 0; y < pixels.height(); ++y) {
        for (int x = 0; x < pixels.width(); ++x) {
            if (pixels.at(x, y).a == 0) continue;
            left = std::min(left, x);
            right = std::max(right, x + 1);
            top = std::min(top, y);
            bottom = std::max(bottom, y + 1);
        }
    }
    if (right <= left) return {};
    return {double(std::max(left - 1, 0)), double(std::max(top - 1, 0)),
            double(std::min(right + 1, pixels.width())), double(std::min(bottom + 1, pixels.height()))};
}

} // namespace

Texture::Texture(SDL_Renderer* renderer, std::uint32_t format, int access, int width, int height)
    : texture_(SDL_CreateTexture(renderer, format, access, width, height),
               Release{sizeof(Pixel) * width * height}),
      size_{double(width), double(height)},
      format_(format),
      shown_{0, 0, double(width), double(height)},
      serial_(++texturesMade) {
    // A failed texture adds nothing here, and unique_ptr does not call its deleter on null, so
    // nothing is taken off later either.
    if (texture_) bytesInUse += texture_.get_deleter().bytes;
}

Texture::Texture(SDL_Renderer* renderer, const Pixels& pixels)
    : Texture(renderer, SDL_PIXELFORMAT_RGBA32, SDL_TEXTUREACCESS_STATIC, pixels.width(), pixels.height()) {
    // SDL makes no texture without width or height, so an empty picture ends here, before `at(0,
    // 0)` asks for a pixel it lacks.
    if (!texture_) return;
    opaque_ = pixels.isOpaque();
    shown_ = shownTexelsOf(pixels);
    SDL_UpdateTexture(get(), nullptr, &pixels.at(0, 0), pixels.width() * int(sizeof(Pixel)));
    SDL_SetTextureScaleMode(get(), SDL_ScaleModeLinear);
}

Texture Texture::target(SDL_Renderer* renderer, int width, int height) {
    Texture texture(renderer, formatDrawnOn(renderer), SDL_TEXTUREACCESS_TARGET, width, height);
    if (texture.get()) SDL_SetTextureScaleMode(texture.get(), SDL_ScaleModeNearest);
    return texture;
}

Texture Texture::layer(SDL_Renderer* renderer, int width, int height) {
    Texture texture(renderer, SDL_PIXELFORMAT_RGBA32, SDL_TEXTUREACCESS_TARGET, width, height);
    if (texture.get()) SDL_SetTextureScaleMode(texture.get(), SDL_ScaleModeNearest);
    return texture;
}

bool Texture::isTargetFor(SDL_Renderer* renderer, int width, int height) const {
    return get() && size_ == Vec2{double(width), double(height)} && format_ == formatDrawnOn(renderer);
}

void Texture::Release::operator()(SDL_Texture* texture) const {
    bytesInUse -= bytes;
    SDL_DestroyTexture(texture);
}

std::size_t textureMemoryInUse() {
    return bytesInUse;
}

} // namespace standto
