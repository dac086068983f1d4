#include "platform/draw_list.h"

#include <algorithm>
#include <cmath>

namespace standto {
namespace {

// Graphics cards snap corners to a fraction of a pixel, so a centre this close to an edge may fall either
// way.
constexpr double snap = 1.0 / 64;

// Far beyond any screen, but still a number that an int holds.
constexpr double farOff = 1e8;

int toPixel(double edge) {
    return int(std::clamp(edge, -farOff, farOff));
}

// Along one axis: the pixels from `first` up to but not including `end`.
struct Span {
    int first;
    int end;
};

// The pixels whose centres lie from `low` to `high`, both edges included or both left out.
Span centresBetween(double low, double high, bool withEdges) {
    const double margin = withEdges ? snap : -snap;
    return {toPixel(std::ceil(low - 0.5 - margin)), toPixel(std::floor(high - 0.5 + margin)) + 1};
}

// Along one axis, what a shape from `low` to `high` may colour, and what it colours for certain.
struct Reach {
    Span possible;
    Span certain;
};

// The software renderer cuts a corner, and a rectangle's width, as a float is cut to an int, in float
// arithmetic as here.
Reach truncatedReach(float low, float high) {
    const int first = toPixel(std::trunc(low));
    const int asTriangles = toPixel(std::trunc(high));
    const int asPicture = first + toPixel(std::trunc(high - low));
    const int asFill = high > low ? std::max(asPicture, first + 1) : first;
    return {{first, std::max(asTriangles, asFill)}, {first, std::min(asTriangles, asPicture)}};
}

Reach reachOf(float low, float high, Raster raster) {
    if (raster == Raster::truncated) return truncatedReach(low, high);
    return {centresBetween(low, high, true), centresBetween(low, high, false)};
}

// What an upright box with these opposite corners may colour, and what it colours for certain.
std::pair<PixelBox, PixelBox> reachOf(SDL_FPoint corner, SDL_FPoint opposite, Raster raster) {
    const SDL_FPoint low{std::min(corner.x, opposite.x), std::min(corner.y, opposite.y)};
    const SDL_FPoint high{std::max(corner.x, opposite.x), std::max(corner.y, opposite.y)};
    const Reach across = reachOf(low.x, high.x, raster);
    const Reach down = reachOf(low.y, high.y, raster);
    return {{across.possible.first, down.possible.first, across.possible.end, down.possible.end},
            {across.certain.first, down.certain.first, across.certain.end, down.certain.end}};
}

bool addsNothing(const Corners& triangle, SDL_BlendMode mode) {
    return mode != SDL_BLENDMODE_NONE && std::ranges::all_of(triangle, [](const SDL_Vertex& corner) {
               const SDL_Color colour = corner.color;
               return (colour.r | colour.g | colour.b | colour.a) == 0;
           });
}

// Keeps only those covers that no other holds.
void addCover(std::vector<PixelBox>& covers, const PixelBox& box) {
    if (std::ranges::any_of(covers, [&](const PixelBox& cover) { return liesWithin(box, cover); })) return;
    std::erase_if(covers, [&](const PixelBox& cover) { return liesWithin(cover, box); });
    covers.push_back(box);
}

} // namespace

PixelBox pixelsTouched(const Corners& triangle, Raster raster) {
    const auto [left, right] =
        std::ranges::minmax({triangle[0].position.x, triangle[1].position.x, triangle[2].position.x});
    const auto [top, bottom] =
        std::ranges::minmax({triangle[0].position.y, triangle[1].position.y, triangle[2].position.y});
    return reachOf({left, top}, {right, bottom}, raster).first;
}

PixelBox pixelsColouredForCertain(SDL_FPoint corner, SDL_FPoint opposite, Raster raster) {
    return reachOf(corner, opposite, raster).second;
}

Cover coverOf(int firstTriangle, SDL_FPoint corner, SDL_FPoint opposite, const PixelBox& clip,
              Raster raster) {
    const auto [possible, certain] = reachOf(corner, opposite, raster);
    const PixelBox box = intersection(certain, clip);
    return {firstTriangle, box, box == intersection(possible, clip)};
}

std::vector<bool> findShown(const DrawList& list) {
    std::vector<bool> shown(std::size_t(list.triangles()));
    std::vector<PixelBox> later;
    auto cover = list.covers.rbegin();
    const std::span<const TriangleBatch> batches = list.used();
    for (auto batch = batches.rbegin(); batch != batches.rend(); ++batch) {
        for (int i = batch->triangles() - 1; i >= 0; --i) {
            const int number = batch->firstTriangle + i;
            for (; cover != list.covers.rend() && cover->firstTriangle > number; ++cover) {
                addCover(later, cover->box);
            }
            const Corners triangle = batch->triangle(i);
            const PixelBox touched = intersection(pixelsTouched(triangle, list.raster), batch->clip);
            shown[number] =
                !touched.isEmpty() && !addsNothing(triangle, batch->mode) &&
                std::ranges::none_of(later, [&](const PixelBox& box) { return liesWithin(touched, box); });
        }
    }
    return shown;
}

} // namespace standto
