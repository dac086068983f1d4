#include "platform/canvas.h"

namespace standto {
namespace {

SDL_FPoint toPoint(Vec2 point) {
    return {float(point.x), float(point.y)};
}

Uint8 toByte(double channel) {
    return Uint8(channel * 255 + 0.5);
}

int toPixel(double coordinate) {
    return int(std::lround(coordinate));
}

} // namespace

Canvas::Canvas(SDL_Renderer* renderer) : renderer_(renderer) {
    const SDL_BlendMode over = SDL_ComposeCustomBlendMode(
        SDL_BLENDFACTOR_ONE, SDL_BLENDFACTOR_ONE_MINUS_SRC_ALPHA, SDL_BLENDOPERATION_ADD, SDL_BLENDFACTOR_ONE,
        SDL_BLENDFACTOR_ONE_MINUS_SRC_ALPHA, SDL_BLENDOPERATION_ADD);
    if (SDL_SetRenderDrawBlendMode(renderer_, over) == 0) {
        premultipliedMode_ = over;
    } else {
        Pixels pixel(1, 1);
        pixel.at(0, 0) = {255, 255, 255, 255};
        whitePixel_ = upload(pixel);
    }
}

Texture Canvas::upload(const Pixels& pixels) const {
    return premultipliedMode_ ? Texture(renderer_, pixels) : Texture(renderer_, pixels.withStraightAlpha());
}

void Canvas::begin(Vec2 size) {
    SDL_SetRenderDrawColor(renderer_, 0, 0, 0, SDL_ALPHA_OPAQUE);
    SDL_RenderClear(renderer_);
    setClip(boxAt({}, size));
}

void Canvas::flush() {
    if (!indices_.empty()) {
        texture_ ? SDL_SetTextureBlendMode(texture_, mode_) : SDL_SetRenderDrawBlendMode(renderer_, mode_);
        SDL_RenderGeometry(renderer_, texture_, vertices_.data(), int(vertices_.size()), indices_.data(),
                           int(indices_.size()));
    }
    vertices_.clear();
    indices_.clear();
}

void Canvas::setClip(const Bounds& box) {
    flush();
    clip_ = box;
    const int left = toPixel(box.left);
    const int top = toPixel(box.top);
    const SDL_Rect pixels{left, top, toPixel(box.right) - left, toPixel(box.bottom) - top};
    SDL_RenderSetClipRect(renderer_, &pixels);
}

void Canvas::fill(const Bounds& box, const Transform& transform, const Paint& paint) {
    usePlain(paint.blend);
    addQuad(box, transform, {0, 0, 1, 1}, paint);
}

void Canvas::stamp(const Texture& texture, const Bounds& source, const Bounds& box,
                   const Transform& transform, const Paint& paint) {
    if (!texture.get()) return;
    const bool hidesAllBeneath = texture.isOpaque() && paint.colour.a == 1 && paint.blend == Blend::normal;
    use(texture.get(), hidesAllBeneath ? SDL_BLENDMODE_NONE : modeFor(paint.blend));
    const auto [width, height] = texture.size();
    const Bounds uv{source.left / width, source.top / height, source.right / width, source.bottom / height};
    addQuad(box, transform, uv, paint);
}

int Canvas::addCorner(Vec2 at, const Paint& paint) {
    usePlain(paint.blend);
    vertices_.push_back({toPoint(at), vertexColour(paint), {}});
    return int(vertices_.size()) - 1;
}

SDL_BlendMode Canvas::modeFor(Blend blend) const {
    if (blend == Blend::multiply) return SDL_BLENDMODE_MUL;
    return premultipliedMode_.value_or(blend == Blend::add ? SDL_BLENDMODE_ADD : SDL_BLENDMODE_BLEND);
}

SDL_Color Canvas::vertexColour(const Paint& paint) const {
    // SDL's multiply mode wants premultiplied colour on every renderer.
    const auto [r, g, b, a] = paint.colour;
    const double weight = premultipliedMode_ || paint.blend == Blend::multiply ? a : 1;

    // Premultiplied colour that covers nothing is simply added, so both modes share a batch.
    const double cover = premultipliedMode_ && paint.blend == Blend::add ? 0 : a;
    return {toByte(r * weight), toByte(g * weight), toByte(b * weight), toByte(cover)};
}

void Canvas::use(SDL_Texture* texture, SDL_BlendMode mode) {
    if (texture == texture_ && mode == mode_) return;
    flush();
    texture_ = texture;
    mode_ = mode;
}

void Canvas::usePlain(Blend blend) {
    use(blend == Blend::normal ? nullptr : whitePixel_.get(), modeFor(blend));
}

void Canvas::addQuad(const Bounds& box, const Transform& transform, const Bounds& uv, const Paint& paint) {
    const SDL_Color colour = vertexColour(paint);
    const int first = int(vertices_.size());
    for (auto y : {&Bounds::top, &Bounds::bottom}) {
        for (auto x : {&Bounds::left, &Bounds::right}) {
            vertices_.push_back(
                {toPoint(transform.apply(Vec2{box.*x, box.*y})), colour, toPoint({uv.*x, uv.*y})});
        }
    }
    addTriangle(first, first + 1, first + 3);
    addTriangle(first, first + 3, first + 2);
}

} // namespace standto
