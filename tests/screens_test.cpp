// Every screen of the game in six shapes of window, drawn as the game draws it, against pictures of it drawn
// while the renderer still drew every piece in full, and against the same screen drawn piece by piece now.
// SDL's software renderer, whose sampling and blending differ, has pictures of its own.
//
// The pictures in tests/pictures, and in tests/pictures/software, are kept small by averaging square blocks.
// To draw them afresh, after a change that is meant to change what the player sees, and then to look at them
// before they are committed:
//
//     NEW_SCREEN_PICTURES="$PWD/tests/pictures" ctest --preset release -R Screens
#include <SDL_image.h>

#include <cstdlib>
#include <cstring>
#include <tuple>

#include "platform/inspect.h"
#include "platform/pixels.h"
#include "platform/sdl_owner.h"
#include "scratch_folder.h"
#include "screen_tour.h"

namespace standto {
namespace {

struct WindowShape {
    const char* name;
    Vec2 pixels;
    int block; // the side of the square that a pixel of its picture stands for
};

constexpr WindowShape shapes[] = {{"4x3", {1024, 768}, 8},
                                  {"16x9", {1136, 640}, 8},
                                  {"21x9", {1512, 648}, 8},
                                  {"32x9", {2304, 648}, 8},
                                  {"highDpi", {2272, 1280}, 16},
                                  // where the content area's right edge falls on the middle of a pixel
                                  {"fullHd", {1920, 1080}, 8}};

// In levels of a channel. A frame drawn with the renderer's shortcuts may differ from one drawn piece by
// piece by the rounding of a picture drawn into another.
constexpr int pieceTolerance = 2;
// That rounding, and as much again to spare. An object of 10 by 10 units of the content area, however it
// falls across the blocks, moves the mean of one by more than this once it differs by 11 levels from what
// lies behind it, or by 13 at 4:3, where it is drawn smaller.
constexpr int blockTolerance = 4;

// Those of the renderer that draws.
std::filesystem::path picturesIn(const std::filesystem::path& folder) {
    return inspect::drawsInSoftware() ? folder / "software" : folder;
}

std::filesystem::path storedPictures() {
    return picturesIn(SCREEN_PICTURES);
}

// Where the pictures are to be drawn afresh, if they are.
std::optional<std::filesystem::path> newPictures() {
    const char* folder = std::getenv("NEW_SCREEN_PICTURES");
    return folder ? std::optional<std::filesystem::path>(picturesIn(folder)) : std::nullopt;
}

constexpr std::array channels{&Pixel::r, &Pixel::g, &Pixel::b};

Pixels averaged(const Pixels& full, int block) {
    Pixels small(full.width() / block, full.height() / block);
    const int area = block * block;
    for (int y = 0; y < small.height(); ++y) {
        for (int x = 0; x < small.width(); ++x) {
            Pixel& mean = small.at(x, y);
            mean.a = 255;
            for (auto channel : channels) {
                int sum = 0;
                for (int down = 0; down < block; ++down) {
                    for (int across = 0; across < block; ++across) {
                        sum += full.at(x * block + across, y * block + down).*channel;
                    }
                }
                mean.*channel = std::uint8_t((sum + area / 2) / area);
            }
        }
    }
    return small;
}

void save(const Pixels& picture, const std::filesystem::path& file) {
    const SdlOwner<SDL_Surface> surface(
        SDL_CreateRGBSurfaceWithFormat(0, picture.width(), picture.height(), 32, SDL_PIXELFORMAT_RGBA32));
    ASSERT_TRUE(surface);
    for (int y = 0; y < picture.height(); ++y) {
        std::memcpy(static_cast<char*>(surface->pixels) + y * surface->pitch, &picture.at(0, y),
                    picture.width() * sizeof(Pixel));
    }
    ASSERT_EQ(IMG_SavePNG(surface.get(), file.string().c_str()), 0) << file;
}

// Blocks are named by the pixel at their top left.
testing::AssertionResult isLike(const Pixels& expected, const Pixels& actual, int tolerance, int block = 1) {
    if (expected.width() != actual.width() || expected.height() != actual.height()) {
        return testing::AssertionFailure()
               << "a picture of " << actual.width() << "x" << actual.height() << " where one of "
               << expected.width() << "x" << expected.height() << " was expected";
    }
    int beyond = 0;
    int worst = 0;
    int worstX = 0;
    int worstY = 0;
    for (int y = 0; y < actual.height(); ++y) {
        for (int x = 0; x < actual.width(); ++x) {
            int most = 0;
            for (auto channel : channels) {
                most = std::max(most, std::abs(expected.at(x, y).*channel - actual.at(x, y).*channel));
            }
            beyond += most > tolerance;
            if (most > worst) std::tie(worst, worstX, worstY) = std::tuple(most, x, y);
        }
    }
    if (beyond == 0) return testing::AssertionSuccess();
    return testing::AssertionFailure()
           << beyond << (block == 1 ? " pixels" : " blocks") << " differ by more than " << tolerance
           << ", the most by " << worst << " at pixel (" << worstX * block << ", " << worstY * block << ")";
}

class Screens : public testing::TestWithParam<std::string_view> {
protected:
    Pixels shoot(Vec2 size) {
        const std::filesystem::path file = shots.path() / "shot.png";
        EXPECT_TRUE(play->shot(file, size));
        return Pixels::decode(file).value();
    }

    ScratchFolder documents;
    ScratchFolder shots;
    std::unique_ptr<Playtest> play = visit(sightNamed(GetParam()), documents.path());
};

// The renderer keeps a picture of the still ground from the second frame that finds it unchanged, and draws
// from that picture after. So the first frame that counts builds it and the second uses it.
TEST_P(Screens, LookAsTheyDidAndAsWhenEveryPieceIsDrawn) {
    for (const WindowShape& shape : shapes) {
        SCOPED_TRACE(shape.name);
        shoot(shape.pixels); // a text at rest is snapped to whole pixels from its second drawing
        const Pixels building = shoot(shape.pixels);
        const Pixels reusing = shoot(shape.pixels);
        const Pixels everyPiece = [&] {
            const EveryPieceDrawn inFull;
            return shoot(shape.pixels);
        }();

        EXPECT_TRUE(isLike(everyPiece, building, pieceTolerance)) << "the frame that builds the ground";
        EXPECT_TRUE(isLike(everyPiece, reusing, pieceTolerance)) << "the frame that reuses the ground";

        const std::string file = std::string(GetParam()) + "-" + shape.name + ".png";
        const Pixels small = averaged(building, shape.block);
        if (const auto drawnAfresh = newPictures()) {
            std::filesystem::create_directories(*drawnAfresh);
            save(small, *drawnAfresh / file);
            continue;
        }
        const std::optional<Pixels> before = Pixels::decode(storedPictures() / file);
        ASSERT_TRUE(before) << "no picture " << file << "; draw one with NEW_SCREEN_PICTURES set";
        EXPECT_TRUE(isLike(*before, small, blockTolerance, shape.block)) << "against " << file;
    }
    if (newPictures()) GTEST_SKIP() << "drew its pictures afresh, and compared none";
}

std::vector<std::string_view> sightNames() {
    std::vector<std::string_view> names;
    for (const Sight& sight : sights()) names.push_back(sight.name);
    return names;
}

INSTANTIATE_TEST_SUITE_P(Every, Screens, testing::ValuesIn(sightNames()),
                         [](const auto& sight) { return std::string(sight.param); });

} // namespace
} // namespace standto
