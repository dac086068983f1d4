// Gathers triangles and hands them to SDL in as few calls as their order allows. Its units are pixels.
// For use within the platform layer.
#pragma once

#include <SDL.h>

#include <optional>
#include <vector>

#include "platform/display.h"
#include "platform/texture.h"
#include "platform/transform.h"

namespace standto {

struct Paint {
    Colour colour;
    Blend blend = Blend::normal;

    Paint faded(double alpha) const { return {colour.withAlpha(colour.a * alpha), blend}; }
};

class Canvas {
public:
    explicit Canvas(SDL_Renderer* renderer);

    Texture upload(const Pixels& pixels) const;

    void begin(Vec2 size); // all black
    void flush();

    // Nothing is drawn outside this box.
    const Bounds& clip() const { return clip_; }
    void setClip(const Bounds& box);

    void fill(const Bounds& box, const Transform& transform, const Paint& paint);
    void stamp(const Texture& texture, const Bounds& source, const Bounds& box, const Transform& transform,
               const Paint& paint);

    // For other shapes: a corner's number holds until something is drawn with another texture or blend.
    int addCorner(Vec2 at, const Paint& paint);
    void addTriangle(int a, int b, int c) { indices_.insert(indices_.end(), {a, b, c}); }

private:
    SDL_BlendMode modeFor(Blend blend) const;
    SDL_Color vertexColour(const Paint& paint) const;
    void use(SDL_Texture* texture, SDL_BlendMode mode);
    void usePlain(Blend blend);
    void addQuad(const Bounds& box, const Transform& transform, const Bounds& uv, const Paint& paint);

    SDL_Renderer* renderer_;
    std::optional<SDL_BlendMode> premultipliedMode_; // the software renderer has none
    Texture whitePixel_; // for it alone: without a texture it ignores the blend mode
    Bounds clip_;

    SDL_Texture* texture_ = nullptr;
    SDL_BlendMode mode_ = SDL_BLENDMODE_NONE;
    std::vector<SDL_Vertex> vertices_;
    std::vector<int> indices_;
};

} // namespace standto
