#include "platform/canvas.h"

#include <cmath>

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

SDL_Rect toRect(const PixelBox& box) {
    return {box.left, box.top, box.right - box.left, box.bottom - box.top};
}

// Where a texel's left or top edge lies as a texture coordinate. The software renderer multiplies that back
// in float arithmetic and cuts it to a texel, which may fall one short; the next float up is still so near
// the edge that a graphics card finds the same texel.
float edgeOfTexel(int texel, int texels) {
    float edge = float(double(texel) / texels);
    while (int(edge * float(texels)) < texel) edge = std::nextafter(edge, 1.0f);
    return edge;
}

// The software renderer finds a texel by multiplying its coordinate by four times the area of the triangle,
// in 32 bits, so a large turned picture overflows and is read from anywhere in memory. Cut into this many
// pieces each way, none comes near.
int piecesEachWay(const std::vector<SDL_Vertex>& corners, int first, Vec2 texels) {
    constexpr double safeProduct = 1 << 29; // a quarter of the range, for the renderer's own rounding
    const SDL_FPoint origin = corners[first].position;
    const SDL_FPoint across = corners[first + 1].position;
    const SDL_FPoint down = corners[first + 2].position;
    const double doubledArea = std::abs(double(across.x - origin.x) * (down.y - origin.y) -
                                        double(across.y - origin.y) * (down.x - origin.x));
    double farthestTexel = 0;
    for (int corner = first; corner < first + 4; ++corner) {
        const SDL_FPoint uv = corners[corner].tex_coord;
        farthestTexel = std::max({farthestTexel, std::abs(uv.x * texels.x), std::abs(uv.y * texels.y)});
    }
    return std::max(1, int(std::ceil(std::sqrt(4 * doubledArea * farthestTexel / safeProduct))));
}

PixelBox pixelsTouchedBy(const TriangleBatch& batch, std::span<const int> indices, Raster raster) {
    PixelBox touched{};
    for (std::size_t corner = 0; corner < indices.size(); corner += 3) {
        const Corners triangle{batch.vertices[indices[corner]], batch.vertices[indices[corner + 1]],
                               batch.vertices[indices[corner + 2]]};
        const PixelBox box = pixelsTouched(triangle, raster);
        touched = corner == 0 ? box : unionOf(touched, box);
    }
    return touched;
}

// Where a part of the source is drawn, when the whole is drawn over the box.
Bounds boxOfPart(const Bounds& source, const Bounds& box, const Bounds& part) {
    const auto at = [](double sourceFrom, double sourceTo, double boxFrom, double boxTo, double texel) {
        return boxFrom + (boxTo - boxFrom) * (texel - sourceFrom) / (sourceTo - sourceFrom);
    };
    return {at(source.left, source.right, box.left, box.right, part.left),
            at(source.top, source.bottom, box.top, box.bottom, part.top),
            at(source.left, source.right, box.left, box.right, part.right),
            at(source.top, source.bottom, box.top, box.bottom, part.bottom)};
}

} // namespace

bool drawsInSoftware(SDL_Renderer* renderer) {
    SDL_RendererInfo info{};
    return SDL_GetRendererInfo(renderer, &info) == 0 && (info.flags & SDL_RENDERER_SOFTWARE) != 0;
}

Canvas::Canvas(SDL_Renderer* renderer)
    : renderer_(renderer), keepsPictures_(SDL_RenderTargetSupported(renderer)) {
    list_.raster = drawsInSoftware(renderer) ? Raster::truncated : Raster::centres;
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
    list_.batchesInUse = 0;
    list_.covers.clear();
    list_.stillRuns.clear();
    stillDepth_ = 0;
    setClip(boxAt({}, size));
    list_.target = clipPixels_;
}

void Canvas::finish() {
    const std::vector<bool> shown =
        everyPiece_ ? std::vector<bool>(std::size_t(list_.triangles()), true) : findShown(list_);
    std::vector<StillPictures::Use> uses;
    if (keepsPictures_ && !everyPiece_) {
        uses = stills_.choose(renderer_, list_, shown);
        stills_.forgetUnseen();
    }
    const auto painted = [&](const StillPictures::Use& use) { return !use.isNew || paint(use, shown); };
    if (!std::ranges::all_of(uses, painted)) {
        stills_ = {};
        uses.clear();
    }

    SDL_SetRenderDrawColor(renderer_, 0, 0, 0, SDL_ALPHA_OPAQUE);
    SDL_RenderClear(renderer_);
    int next = 0;
    for (const StillPictures::Use& use : uses) {
        submit(shown, next, use.firstTriangle);
        show(use);
        next = use.lastTriangle + 1;
    }
    submit(shown, next, list_.triangles());
}

// Of the pixels nearest the box, only those that a rectangle over all of it colours, so that one that hides
// the box hides all that is drawn within it, to the last pixel at its edge.
void Canvas::setClip(const Bounds& box) {
    clip_ = box;
    const PixelBox nearest{toPixel(box.left), toPixel(box.top), toPixel(box.right), toPixel(box.bottom)};
    const PixelBox kept =
        intersection(nearest, pixelsColouredForCertain(toPoint({box.left, box.top}),
                                                       toPoint({box.right, box.bottom}), list_.raster));
    clipPixels_ = {kept.left, kept.top, std::max(kept.right, kept.left), std::max(kept.bottom, kept.top)};
}

void Canvas::beginStillRun(std::uint64_t group) {
    if (stillDepth_++ == 0) list_.stillRuns.push_back({group, list_.triangles(), list_.triangles()});
}

void Canvas::endStillRun() {
    if (--stillDepth_ == 0) list_.stillRuns.back().endTriangle = list_.triangles();
}

void Canvas::fill(const Bounds& box, const Transform& transform, const Paint& paint) {
    usePlain(paint.blend);
    const bool hidesAllBeneath = paint.colour.a == 1 && paint.blend == Blend::normal;
    const bool floods = floodsClip(box, transform);
    const Bounds clip{double(clipPixels_.left), double(clipPixels_.top), double(clipPixels_.right),
                      double(clipPixels_.bottom)};
    addQuad(floods ? clip : box, floods ? Transform{} : transform, {0, 0, 1, 1}, {1, 1}, paint,
            hidesAllBeneath);
}

// Whether the box colours every pixel of the clip, so that the clip itself, drawn instead, gives the same.
// The software renderer would otherwise blend all of a rectangle that is larger than its target, other than
// normally, into a copy of it as large: the dusk, night and dawn wash, five times the content area each way.
bool Canvas::floodsClip(const Bounds& box, const Transform& transform) const {
    if (!transform.isUpright()) return false;
    const PixelBox coloured =
        pixelsColouredForCertain(toPoint(transform.apply(Vec2{box.left, box.top})),
                                 toPoint(transform.apply(Vec2{box.right, box.bottom})), list_.raster);
    return liesWithin(clipPixels_, coloured);
}

void Canvas::stamp(const Texture& texture, const Bounds& source, const Bounds& box,
                   const Transform& transform, const Paint& paint) {
    if (!texture.get()) return;
    // The software renderer blends a turned picture pixel by pixel, slowly, through all that it covers, so a
    // glow is given only the part that shows anything, and is copied through a layer (`addThroughLayer`). Of
    // the night's lamp that is half, sampled a hair apart, which shows only in a smooth one.
    const bool glows =
        list_.raster == Raster::truncated && !transform.isUpright() && paint.blend == Blend::add;
    const Bounds shown = glows ? intersectionOf(source, texture.shownTexels()) : source;
    if (shown == source) return stampWhole(texture, source, box, transform, paint, glows);
    if (shown.width() <= 0 || shown.height() <= 0) return;
    stampWhole(texture, shown, boxOfPart(source, box, shown), transform, paint, glows);
}

void Canvas::stampWhole(const Texture& texture, const Bounds& source, const Bounds& box,
                        const Transform& transform, const Paint& paint, bool glows) {
    const bool hidesAllBeneath = texture.isOpaque() && paint.colour.a == 1 && paint.blend == Blend::normal;
    use(&texture, hidesAllBeneath ? SDL_BLENDMODE_NONE : modeFor(paint.blend), glows);
    const auto [width, height] = texture.size();
    const Bounds uv{source.left / width, source.top / height, source.right / width, source.bottom / height};
    addQuad(box, transform, uv, texture.size(), paint, hidesAllBeneath);
}

int Canvas::addCorner(Vec2 at, const Paint& paint) {
    usePlain(paint.blend);
    batch().vertices.push_back({toPoint(at), vertexColour(paint), {}});
    return int(batch().vertices.size()) - 1;
}

void Canvas::addTriangle(int a, int b, int c) {
    batch().indices.insert(batch().indices.end(), {a, b, c});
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

// A glow drawn through a layer has a batch to itself, since copying one over another would hide it.
void Canvas::use(const Texture* texture, SDL_BlendMode mode, bool throughLayer) {
    SDL_Texture* const sdlTexture = texture ? texture->get() : nullptr;
    if (list_.batchesInUse > 0 && !throughLayer) {
        const TriangleBatch& last = batch();
        if (!last.throughLayer && last.texture == sdlTexture && last.mode == mode &&
            last.clip == clipPixels_) {
            return;
        }
    }
    const int firstTriangle = list_.triangles();
    if (list_.batchesInUse == list_.batches.size()) list_.batches.emplace_back();
    TriangleBatch& next = list_.batches[list_.batchesInUse++];
    next.vertices.clear();
    next.indices.clear();
    next.texture = sdlTexture;
    next.serial = texture ? texture->serial() : 0;
    next.mode = mode;
    next.throughLayer = throughLayer;
    next.clip = clipPixels_;
    next.firstTriangle = firstTriangle;
}

void Canvas::usePlain(Blend blend) {
    use(blend == Blend::normal ? nullptr : &whitePixel_, modeFor(blend));
}

void Canvas::addQuad(const Bounds& box, const Transform& transform, const Bounds& uv, Vec2 texels,
                     const Paint& paint, bool hidesAllBeneath) {
    const int first = int(batch().vertices.size());
    addCorners(box, transform, uv, paint, 1);
    if (hidesAllBeneath && transform.isUpright()) {
        list_.covers.push_back(coverOf(list_.triangles(), batch().vertices[first].position,
                                       batch().vertices[first + 3].position, clipPixels_, list_.raster));
    }
    // An upright one the software renderer draws as a rectangle, by other arithmetic.
    const bool mayOverflow = list_.raster == Raster::truncated && !transform.isUpright();
    const int pieces = mayOverflow ? piecesEachWay(batch().vertices, first, texels) : 1;
    if (pieces > 1) {
        batch().vertices.resize(std::size_t(first));
        addCorners(box, transform, uv, paint, pieces);
    }
    addGridTriangles(first, pieces);
}

// The corners of a grid of quads that make up the box, row by row.
void Canvas::addCorners(const Bounds& box, const Transform& transform, const Bounds& uv, const Paint& paint,
                        int pieces) {
    const SDL_Color colour = vertexColour(paint);
    const auto along = [pieces](double from, double to, int step) {
        return from + (to - from) * step / pieces;
    };
    for (int row = 0; row <= pieces; ++row) {
        for (int column = 0; column <= pieces; ++column) {
            const Vec2 at{along(box.left, box.right, column), along(box.top, box.bottom, row)};
            const Vec2 texel{along(uv.left, uv.right, column), along(uv.top, uv.bottom, row)};
            batch().vertices.push_back({toPoint(transform.apply(at)), colour, toPoint(texel)});
        }
    }
}

void Canvas::addGridTriangles(int firstCorner, int pieces) {
    for (int row = 0; row < pieces; ++row) {
        for (int column = 0; column < pieces; ++column) {
            const int corner = firstCorner + row * (pieces + 1) + column;
            const int below = corner + pieces + 1;
            addTriangle(corner, corner + 1, below + 1);
            addTriangle(corner, below + 1, below);
        }
    }
}

void Canvas::submit(const std::vector<bool>& shown, int first, int end) {
    for (const TriangleBatch& batch : list_.used()) {
        const int from = std::max(first, batch.firstTriangle);
        const int to = std::min(end, batch.firstTriangle + batch.triangles());
        shownIndices_.clear();
        for (int number = from; number < to; ++number) {
            if (!shown[number]) continue;
            const auto corners = batch.indices.begin() + 3 * (number - batch.firstTriangle);
            shownIndices_.insert(shownIndices_.end(), corners, corners + 3);
        }
        if (!shownIndices_.empty()) submit(batch, shownIndices_);
    }
}

void Canvas::submit(const TriangleBatch& batch, std::span<const int> indices) {
    if (batch.throughLayer && addThroughLayer(batch, indices)) return;
    const SDL_Rect clip = toRect(batch.clip);
    SDL_RenderSetClipRect(renderer_, &clip);
    batch.texture ? SDL_SetTextureBlendMode(batch.texture, batch.mode)
                  : SDL_SetRenderDrawBlendMode(renderer_, batch.mode);
    SDL_RenderGeometry(renderer_, batch.texture, batch.vertices.data(), int(batch.vertices.size()),
                       indices.data(), int(indices.size()));
}

// The software renderer blends a turned picture by a slow road of its own, at a third of the speed at which
// it copies one unblended and blends an upright one. So a glow is copied into a clear layer the size of the
// frame, at the same place and so to the same pixels from the same texels, and what it covers of the layer is
// then added to the frame by the same arithmetic.
bool Canvas::addThroughLayer(const TriangleBatch& batch, std::span<const int> indices) {
    const PixelBox box = intersection(pixelsTouchedBy(batch, indices, list_.raster), batch.clip);
    if (box.isEmpty()) return true;

    const int width = list_.target.right;
    const int height = list_.target.bottom;
    if (glowLayer_.size() != Vec2{double(width), double(height)})
        glowLayer_ = Texture::layer(renderer_, width, height);
    SDL_Texture* const frame = SDL_GetRenderTarget(renderer_);
    if (!glowLayer_.get() || SDL_SetRenderTarget(renderer_, glowLayer_.get()) != 0) return false;
    const SDL_Rect area = toRect(box);
    SDL_RenderSetClipRect(renderer_, &area);
    SDL_SetRenderDrawBlendMode(renderer_, SDL_BLENDMODE_NONE);
    SDL_SetRenderDrawColor(renderer_, 0, 0, 0, 0);
    SDL_RenderFillRect(renderer_, &area);
    std::vector<SDL_Vertex> copied = batch.vertices;
    for (SDL_Vertex& corner : copied) corner.color = {255, 255, 255, 255};
    SDL_SetTextureBlendMode(batch.texture, SDL_BLENDMODE_NONE);
    SDL_RenderGeometry(renderer_, batch.texture, copied.data(), int(copied.size()), indices.data(),
                       int(indices.size()));
    if (SDL_SetRenderTarget(renderer_, frame) != 0) return false;

    showTexelForPixel(glowLayer_, box, batch.mode, batch.vertices[indices[0]].color);
    return true;
}

// Draws what the picture is to stand for into it.
bool Canvas::paint(const StillPictures::Use& use, const std::vector<bool>& shown) {
    SDL_Texture* const screen = SDL_GetRenderTarget(renderer_);
    if (SDL_SetRenderTarget(renderer_, use.picture->get()) != 0) return false;
    submit(shown, use.firstTriangle, use.lastTriangle + 1);
    return SDL_SetRenderTarget(renderer_, screen) == 0;
}

void Canvas::show(const StillPictures::Use& use) {
    showTexelForPixel(*use.picture, use.box, SDL_BLENDMODE_NONE, {255, 255, 255, 255});
}

// So nothing is resampled.
void Canvas::showTexelForPixel(const Texture& picture, const PixelBox& box, SDL_BlendMode mode,
                               SDL_Color colour) {
    TriangleBatch quad{.texture = picture.get(), .mode = mode, .clip = box, .vertices = {}, .indices = {}};
    const int width = int(picture.size().x);
    const int height = int(picture.size().y);
    for (int y : {box.top, box.bottom}) {
        for (int x : {box.left, box.right}) {
            quad.vertices.push_back(
                {{float(x), float(y)}, colour, {edgeOfTexel(x, width), edgeOfTexel(y, height)}});
        }
    }
    submit(quad, std::array{0, 1, 3, 0, 3, 2});
}

} // namespace standto
