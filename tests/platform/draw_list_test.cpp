/*
 * Checks the arithmetic that decides which triangles can be left out of a frame. A cover is a box
 * of pixels sure to be painted, and pixelsTouched gives the box a triangle may paint; findShown
 * compares the two along the drawing order. Doubt is therefore settled in opposite directions, a
 * cover shrinking and a touched box growing. Both are tested for two ways of turning coordinates
 * into pixels.
 */
#include "platform/draw_list.h"

#include <gmock/gmock.h>

namespace standto {

// Gives readable boxes in failure messages. It must stand in the namespace of PixelBox itself,
// outside the unnamed one, for GoogleTest to find it.
void PrintTo(const PixelBox& box, std::ostream* out) {
    *out << '{' << box.left << ", " << box.top << ", " << box.right << ", " << box.bottom << '}';
}

namespace {

constexpr PixelBox window{0, 0, 100, 100};

// With centres, a pixel is coloured when its middle at .5 lies inside the shape; with truncated,
// coordinates are first cut to whole numbers.
constexpr Raster card = Raster::centres;
constexpr Raster software = Raster::truncated;

TEST(DrawList, ACoverHoldsOnlyThePixelsThatItColoursForCertain) {
    struct Case {
        Raster raster;
        SDL_FPoint corner;
        SDL_FPoint opposite;
        PixelBox box;
        bool isExact;
    };
    // The right and bottom sides of a box are exclusive. From 10.3 to 20.7 the centres 10.5 to
    // 20.5 lie inside, giving 10 to 21. An edge at 10.5 may go either way, so the cover starts at
    // 11 and is not exact. In software, 10.7 to 20.2 is 9.5 wide, cut to 9, and so ends at 19.
    const Case cases[] = {
        {card, {10, 10}, {20, 20}, {10, 10, 20, 20}, true},
        {card, {20, 20}, {10, 10}, {10, 10, 20, 20}, true},        // mirrored
        {card, {10.3f, 10}, {20.7f, 20}, {10, 10, 21, 20}, true},  // edges between centres
        {card, {10.5f, 10}, {20, 20.5f}, {11, 10, 20, 20}, false}, // edges on centres
        {card, {10.49f, 10}, {20, 20}, {11, 10, 20, 20}, false},   // as near as a card may snap it
        {card, {-50, -50}, {150, 150}, window, true},              // beyond the clip
        {card, {-0.5f, 0}, {100.5f, 100}, window, true},           // on centres, but outside the clip
        {software, {10.7f, 10.7f}, {30.7f, 30.7f}, {10, 10, 30, 30}, true}, // cut to whole pixels
        {software, {-0.7f, 0}, {10.2f, 20}, {0, 0, 10, 20}, true},          // cut towards 0
        {software, {10.7f, 10}, {20.2f, 20}, {10, 10, 19, 20}, false},      // the cut width is a pixel short
        {software, {20, 20}, {10, 10}, {10, 10, 20, 20}, true},
    };
    for (const auto& [raster, corner, opposite, box, isExact] : cases) {
        const Cover cover = coverOf(7, corner, opposite, window, raster);
        EXPECT_EQ(cover.box, box) << corner.x << ", " << corner.y;
        EXPECT_EQ(cover.isExact, isExact) << corner.x << ", " << corner.y;
    }
}

Corners triangle(SDL_FPoint a, SDL_FPoint b, SDL_FPoint c, SDL_Color colour = {255, 255, 255, 255}) {
    return {SDL_Vertex{a, colour, {}}, SDL_Vertex{b, colour, {}}, SDL_Vertex{c, colour, {}}};
}

TEST(DrawList, ATriangleTouchesEveryPixelThatItsRendererMayColour) {
    const Corners whole = triangle({10, 10}, {20, 10}, {10, 20});
    // The doubtful pixels at both edges are counted here, 10 as well as 20, so the box runs from
    // 10 to 21, while a cover with an edge on a centre leaves such pixels out.
    const Corners onCentres = triangle({10.5f, 10}, {20.5f, 10}, {10.5f, 20});
    // Between 10.6 and 10.9 lies no centre, so with centres the box is empty, its left equal to
    // its right. In software the same shape can still fill a column one pixel wide.
    const Corners sliver = triangle({10.6f, 0}, {10.9f, 0}, {10.6f, 50});
    // A fill of this width would end at 19, but drawn as triangles it reaches the corner cut to
    // 20. The larger result is the one to expect.
    const Corners cutShort = triangle({10.7f, 10}, {20.2f, 10}, {10.7f, 20});
    const std::tuple<Raster, Corners, PixelBox> cases[] = {
        {card, whole, {10, 10, 20, 20}},         // edges between centres
        {card, onCentres, {10, 10, 21, 20}},     // edges on centres
        {card, sliver, {11, 0, 11, 50}},         // none
        {software, whole, {10, 10, 20, 20}},     // the same
        {software, onCentres, {10, 10, 20, 20}}, // cut to whole pixels
        {software, sliver, {10, 0, 11, 50}},     // as a fill, a pixel wide
        {software, cutShort, {10, 10, 20, 20}},  // as triangles, to the cut corner
    };
    for (const auto& [raster, corners, box] : cases) {
        EXPECT_EQ(pixelsTouched(corners, raster), box)
            << corners[0].position.x << ", " << corners[1].position.x;
    }
}

// Each triangle is its own batch, drawn in this order.
DrawList listOf(const std::vector<std::pair<Corners, SDL_BlendMode>>& triangles,
                const std::vector<Cover>& covers) {
    DrawList list{.target = window, .raster = card, .batches = {}, .covers = covers, .stillRuns = {}};
    for (const auto& [corners, mode] : triangles) {
        // The first triangle's index is read before the batch is added, so it equals the number of
        // triangles already listed: 0, then 1, and so on. Covers refer to these same indices.
        list.batches.push_back({.texture = nullptr,
                                .serial = 0,
                                .mode = mode,
                                .clip = window,
                                .firstTriangle = list.triangles(),
                                .vertices = {corners.begin(), corners.end()},
                                .indices = {0, 1, 2}});
        ++list.batchesInUse;
    }
    return list;
}

TEST(DrawList, OnlyATriangleThatNothingOfWouldBeSeenIsLeftOut) {
    constexpr SDL_BlendMode over = SDL_BLENDMODE_BLEND;
    const Corners small = triangle({20, 20}, {30, 20}, {20, 30});
    const Corners astride = triangle({20, 20}, {60, 20}, {20, 30});
    const Corners outside = triangle({120, 20}, {130, 20}, {120, 30});
    const Corners colourless = triangle({20, 20}, {30, 20}, {20, 30}, {0, 0, 0, 0});
    // Hides what is drawn before triangle 5 and lies wholly within 10 to 50. The small one and
    // both colourless ones do; the one astride reaches 60 and stays. The one outside goes because
    // it misses the window, and the last is drawn after the lid.
    const Cover lid{.firstTriangle = 5, .box = {10, 10, 50, 50}, .isExact = true};
    const DrawList list = listOf({{small, over},
                                  {astride, over},
                                  {outside, over},
                                  {colourless, over},
                                  {colourless, SDL_BLENDMODE_NONE},
                                  {triangle({10, 10}, {50, 10}, {10, 50}), SDL_BLENDMODE_NONE},
                                  {small, over}},
                                 {lid});
    EXPECT_THAT(findShown(list), testing::ElementsAre(false, true, false, false, false, true, true));

    // The same box, but starting at triangle 0, so no triangle comes before it and both must stay.
    const DrawList lidFirst =
        listOf({{small, over}, {small, over}}, {{.firstTriangle = 0, .box = lid.box, .isExact = true}});
    EXPECT_THAT(findShown(lidFirst), testing::ElementsAre(true, true)) << "nothing hides what comes after it";
}

} // namespace
} // namespace standto
