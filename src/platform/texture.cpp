#include "platform/texture.h"

#include <SDL.h>

#include "platform/memory.h"

namespace standto {
namespace {

std::size_t bytesInUse = 0;

} // namespace

Texture::Texture(SDL_Renderer* renderer, const Pixels& pixels)
    : texture_(SDL_CreateTexture(renderer, SDL_PIXELFORMAT_RGBA32, SDL_TEXTUREACCESS_STATIC, pixels.width(),
                                 pixels.height()),
               Release{sizeof(Pixel) * pixels.width() * pixels.height()}),
      size_{double(pixels.width()), double(pixels.height())},
      opaque_(pixels.isOpaque()) {
    if (!texture_) return;
    bytesInUse += texture_.get_deleter().bytes;
    SDL_UpdateTexture(get(), nullptr, &pixels.at(0, 0), pixels.width() * int(sizeof(Pixel)));
    SDL_SetTextureScaleMode(get(), SDL_ScaleModeLinear);
}

void Texture::Release::operator()(SDL_Texture* texture) const {
    bytesInUse -= bytes;
    SDL_DestroyTexture(texture);
}

std::size_t textureMemoryInUse() {
    return bytesInUse;
}

} // namespace standto
