// A frame as the canvas gathers it before SDL sees any of it: triangles in the order of drawing, in batches
// that share a texture, a blend and a clip, with what is known of them. Its units are pixels. For use within
// the platform layer.
#pragma once

#include <SDL.h>

#include <algorithm>
#include <array>
#include <cstdint>
#include <span>
#include <vector>

namespace standto {

// Whole pixels, from the left and top edges up to but not including the right and bottom ones.
struct PixelBox {
    int left = 0;
    int top = 0;
    int right = 0;
    int bottom = 0;

    constexpr bool isEmpty() const { return right <= left || bottom <= top; }
    friend constexpr bool operator==(const PixelBox&, const PixelBox&) = default;
};

constexpr PixelBox intersection(const PixelBox& a, const PixelBox& b) {
    return {std::max(a.left, b.left), std::max(a.top, b.top), std::min(a.right, b.right),
            std::min(a.bottom, b.bottom)};
}

constexpr PixelBox unionOf(const PixelBox& a, const PixelBox& b) {
    return {std::min(a.left, b.left), std::min(a.top, b.top), std::max(a.right, b.right),
            std::max(a.bottom, b.bottom)};
}

// An empty box lies within any other.
constexpr bool liesWithin(const PixelBox& inner, const PixelBox& outer) {
    return inner.isEmpty() || (outer.left <= inner.left && outer.top <= inner.top &&
                               inner.right <= outer.right && inner.bottom <= outer.bottom);
}

using Corners = std::array<SDL_Vertex, 3>;

// How a renderer chooses the pixels that a triangle colours.
enum class Raster {
    // A graphics card's: those whose centres it holds.
    centres,
    // SDL's software renderer's: it cuts each corner down to a whole pixel, towards 0, and then colours those
    // whose centres the triangle holds. Two that make an upright rectangle of one colour it draws as one
    // instead, from its cut corner and its cut width and height: a picture so, and a fill at least a pixel
    // each way.
    truncated,
};

// The pixels that a triangle may colour: for a graphics card, those whose centres lie within its upright
// box or on its edge.
PixelBox pixelsTouched(const Corners& triangle, Raster raster);

// Two triangles that together hide all that is drawn beneath them within the box.
struct Cover {
    int firstTriangle;
    PixelBox box; // within its clip
    bool isExact; // it colours no pixel outside the box
};

// The pixels that an upright rectangle with these opposite corners colours for certain, whatever the clip.
PixelBox pixelsColouredForCertain(SDL_FPoint corner, SDL_FPoint opposite, Raster raster);

// The pixels within the clip that an upright rectangle with these opposite corners colours for certain: for a
// graphics card, whatever its rule for a pixel whose centre lies exactly on its edge, and for the software
// renderer, whether it draws the two triangles or the rectangle.
Cover coverOf(int firstTriangle, SDL_FPoint corner, SDL_FPoint opposite, const PixelBox& clip, Raster raster);

struct TriangleBatch {
    SDL_Texture* texture = nullptr;
    std::uint64_t serial = 0; // of the texture, which outlives its address
    SDL_BlendMode mode = SDL_BLENDMODE_NONE;
    bool throughLayer = false; // a glow of its own, drawn into a clear layer and added from there
    PixelBox clip;
    int firstTriangle = 0; // its number in the frame
    std::vector<SDL_Vertex> vertices;
    std::vector<int> indices;

    int triangles() const { return int(indices.size()) / 3; }
    Corners triangle(int i) const {
        return {vertices[indices[3 * i]], vertices[indices[3 * i + 1]], vertices[indices[3 * i + 2]]};
    }
};

// What a group that keeps a picture of itself drew in this frame.
struct StillRun {
    std::uint64_t group;
    int firstTriangle;
    int endTriangle;
};

struct DrawList {
    PixelBox target;
    Raster raster = Raster::centres;    // of the renderer that draws it
    std::vector<TriangleBatch> batches; // of which the first `batchesInUse` belong to this frame
    std::size_t batchesInUse = 0;
    std::vector<Cover> covers;
    std::vector<StillRun> stillRuns;

    std::span<const TriangleBatch> used() const { return {batches.data(), batchesInUse}; }
    int triangles() const {
        return batchesInUse ? used().back().firstTriangle + used().back().triangles() : 0;
    }
};

// Whether each triangle of the frame shows at all: one that lies wholly outside its clip, adds nothing, or
// lies wholly beneath a later cover is hidden.
std::vector<bool> findShown(const DrawList& list);

} // namespace standto
