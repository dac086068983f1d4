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

// The pixels whose centres lie from `low` to `high`, both edges included or both left out.
std::pair<int, int> centresBetween(double low, double high, bool withEdges) {
    const double margin = withEdges ? snap : -snap;
    return {toPixel(std::ceil(low - 0.5 - margin)), toPixel(std::floor(high - 0.5 + margin)) + 1};
}

PixelBox centresWithin(SDL_FPoint low, SDL_FPoint high, bool withEdges) {
    const auto [left, right] = centresBetween(low.x, high.x, withEdges);
    const auto [top, bottom] = centresBetween(low.y, high.y, withEdges);
    return {left, top, right, bottom};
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

PixelBox pixelsTouched(const Corners& triangle) {
    const auto [left, right] =
        std::ranges::minmax({triangle[0].position.x, triangle[1].position.x, triangle[2].position.x});
    const auto [top, bottom] =
        std::ranges::minmax({triangle[0].position.y, triangle[1].position.y, triangle[2].position.y});
    return centresWithin({left, top}, {right, bottom}, true);
}

Cover coverOf(int firstTriangle, SDL_FPoint corner, SDL_FPoint opposite, const PixelBox& clip) {
    const SDL_FPoint low{std::min(corner.x, opposite.x), std::min(corner.y, opposite.y)};
    const SDL_FPoint high{std::max(corner.x, opposite.x), std::max(corner.y, opposite.y)};
    const PixelBox certain = intersection(centresWithin(low, high, false), clip);
    const PixelBox possible = intersection(centresWithin(low, high, true), clip);
    return {firstTriangle, certain, certain == possible};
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
            const PixelBox touched = intersection(pixelsTouched(triangle), batch->clip);
            shown[number] =
                !touched.isEmpty() && !addsNothing(triangle, batch->mode) &&
                std::ranges::none_of(later, [&](const PixelBox& box) { return liesWithin(touched, box); });
        }
    }
    return shown;
}

} // namespace standto
