/*
 * Draws small scenes to a screenshot, decodes it and checks single pixels against colours worked
 * out by hand. Where the renderer may take shortcuts, such as leaving out what is covered or
 * reusing a group's picture, the same stage is drawn again piece by piece and the two shots must
 * match exactly. Some tests also watch texture memory, to see that textures come and go when they
 * should. Each check reads the latest shot, so a change to the stage shows only after another one
 * is taken.
 */
#include "platform/memory.h"
#include "platform/pixels.h"
#include "platform/scroll_view.h"
#include "platform/sprite.h"
#include "platform/stage_test.h"

namespace standto {
namespace {

using testing::ElementsAre;
using testing::Pointwise;

using Rgb = std::array<double, 3>;

class Drawing : public StageTest {
protected:
    // ASSERT_TRUE needs a function that returns void and leaves only this one: after a failure the
    // test goes on with the previous `shot`.
    void shoot(Vec2 size = contentSize) {
        ASSERT_TRUE(platform.screenshot(folder.path() / "shot.png", size));
        shot = Pixels::decode(folder.path() / "shot.png").value();
    }

    // Points are in pixels of the shot, not content units, and fractions are cut off: x 320.5
    // reads column 320.
    Rgb colourAt(Vec2 point) const {
        const Pixel pixel = shot.at(int(point.x), int(point.y));
        return {double(pixel.r), double(pixel.g), double(pixel.b)};
    }

    static auto isAbout(Rgb colour) { return Pointwise(testing::DoubleNear(1.5), colour); }

    // How many pixels differ between the stage as it is drawn and as it is drawn piece by piece.
    int differencesFromEveryPiece(Vec2 size = contentSize) {
        // The first shot is copied because the second overwrites `shot`, which afterwards holds
        // the stage as drawn piece by piece. The switch must be turned off again, or later shots
        // would bypass the shortcuts under test.
        shoot(size);
        const Pixels drawn = shot;
        inspect::drawEveryPiece(true);
        shoot(size);
        inspect::drawEveryPiece(false);
        int differences = 0;
        for (int y = 0; y < shot.height(); ++y) {
            for (int x = 0; x < shot.width(); ++x) {
                const Pixel a = drawn.at(x, y);
                const Pixel b = shot.at(x, y);
                differences += a.r != b.r || a.g != b.g || a.b != b.b;
            }
        }
        return differences;
    }

    Pixels shot{0, 0};
};

TEST_F(Drawing, TheThreeBlendModesAgreeForShapesAndPictures) {
    rectangle(screenCentre, contentSize).tint(grey(100.0 / 255));
    const Colour night{0, 0.1, 1};
    const std::string opaque = makePicture("opaque.png", 40, 40, {255, 255, 255, 255});
    const std::string translucent = makePicture("translucent.png", 40, 40, {0, 26, 255, 191});
    // Over a grey of 100, at alpha 0.75, the green of `night` is 25.5. Normal gives 25.5 * 0.75 +
    // 100 * 0.25 = 44, add gives 100 + 19 = 119, and multiply gives 100 * (0.1 * 0.75 + 0.25) =
    // 32. Blue under add would pass 255 and is capped.
    const std::pair<Blend, Rgb> modes[] = {
        {Blend::normal, {25, 44, 216}}, {Blend::add, {100, 119, 255}}, {Blend::multiply, {25, 32, 100}}};

    std::vector<std::pair<Object, Rgb>> samples;
    for (auto [mode, expected] : modes) {
        // Five ways to the same colour: alpha on the object, in the tint, on the group, on a
        // tinted white picture, and in the picture's own pixels, where 191 / 255 is about 0.75.
        for (Object sample : {rectangle({}, {40, 40}).tint(night).alpha(0.75),
                              roundedRectangle({}, {40, 40}, 8).tint(night.withAlpha(0.75)),
                              circle({}, 20).tint(night).in(group().alpha(0.75)),
                              image(opaque, {}).tint(night).alpha(0.75), image(translucent, {})}) {
            // The size is read before the sample is added, so the first stands at x 50 and each 40
            // wide sample has a gap of 10 to the next.
            samples.emplace_back(sample.blend(mode).at({50.0 * double(samples.size() + 1), 100}), expected);
        }
    }
    shoot();
    for (auto [sample, expected] : samples) {
        EXPECT_THAT(colourAt(sample.position()), isAbout(expected)) << "at x " << sample.position().x;
    }
}

TEST_F(Drawing, AFillsAlphaSparesTheStrokeAndTouchableIsNotDrawn) {
    // The fill comes to 0.2 * 255 = 51 while the stroke stays opaque, and its green of 7 is capped
    // at full. Column 151 lies just outside the fill, on the stroke.
    rectangle({100, 100}, {100, 100}).tint(red.withAlpha(0.2)).stroke(6, {0, 7, 0});
    // Twenty on top of each other, so that a trace too faint to see in one would add up.
    for (int i = 0; i < 20; ++i) circle({400, 100}, 50).alpha(touchable);
    shoot();
    EXPECT_THAT(colourAt({100, 100}), isAbout({51, 0, 0}));
    EXPECT_THAT(colourAt({151, 100}), isAbout({0, 255, 0}));
    EXPECT_THAT(colourAt({400, 100}), isAbout({0, 0, 0}));
}

TEST_F(Drawing, CirclesAreTrueAndSmoothAtEveryScale) {
    const Object puff = circle(screenCentre, 10);
    for (double radius : {3, 14, 45, 110, 300}) {
        puff.scale(radius / 10);
        shoot();
        int softPixels = 0;
        // About a hundred directions. Two pixels inside the rim must be nearly white and two
        // outside nearly black, which bounds the error in the radius; on the rim itself more than
        // 60 must be in between, which a hard edge would fail.
        for (double angle = 0; angle < 6.28; angle += 0.0628) {
            const Vec2 outwards{std::cos(angle), std::sin(angle)};
            const auto levelAt = [&](double distance) {
                return colourAt(screenCentre + outwards * distance)[0];
            };
            ASSERT_GT(levelAt(radius - 2), 240) << radius;
            ASSERT_LT(levelAt(radius + 2), 15) << radius;
            softPixels += levelAt(radius) > 15 && levelAt(radius) < 240;
        }
        EXPECT_GT(softPixels, 60) << radius;
    }
}

TEST_F(Drawing, PicturesHaveNoDarkFringeAndDoNotShimmerWhenSmall) {
    // Every third pixel along a row is opaque white and the others are transparent black. Over
    // white, any darkening would come from the colour of the transparent pixels.
    const auto chequers = [](int x, int y) {
        return (x + y) % 3 ? SDL_Color{} : SDL_Color{255, 255, 255, 255};
    };
    const std::string file = makePicture("chequers.png", 96, 96, chequers);
    rectangle({100, 100}, {200, 200});
    image(file, {100, 100}).scale(1.7).rotation(10);
    image(file, {400, 100}).scale(0.15);
    shoot();
    for (double offset = -5; offset < 5; ++offset) {
        EXPECT_THAT(colourAt({100 + offset, 100}), isAbout({255, 255, 255}));
        // Shrunk to about 14 pixels across, the picture must average out over black to a third of
        // white, 85, instead of flickering between 0 and 255 from column to column.
        EXPECT_NEAR(colourAt({400 + offset, 100})[0], 255 / 3, 8);
    }
}

// At half size the content area lies from y 100 to 420 of the window.
TEST_F(Drawing, TheBarsShowOnlyWhatFillsTheLetterbox) {
    const Vec2 tall{568, 520};
    rectangle(screenCentre, contentSize * 3).tint(red).fillLetterbox();
    // Although it asks to fill the letterbox, this one is in a scroll view and must stop at the
    // content area, so the red backdrop shows in the bars.
    rectangle(screenCentre, contentSize * 3)
        .tint(green)
        .fillLetterbox()
        .in(ScrollView({3000, 3000}).content());
    rectangle({568, 320}, {100, 3 * contentHeight}).tint(cyan);
    rectangle({1000, 320}, {40, 3 * contentHeight}).tint(yellow).fillLetterbox().in(group());

    // An opaque cover that stops at the content area hides nothing beneath it in the bars.
    rectangle({300, -100}, {40, 40}).tint(white).fillLetterbox();
    // In the window this lies around {150, 50}, inside the upper bar. It is opaque, on top and
    // larger than the white square, but is not drawn there, so the white must not be dropped as
    // covered.
    rectangle({300, -100}, {80, 80}).tint(cyan);

    EXPECT_EQ(differencesFromEveryPiece(tall), 0);
    // Rows 99 and 420 are the last of the upper bar and the first of the lower; 100 and 419,
    // below, are the outermost rows of the content.
    for (double y : {99, 420}) {
        EXPECT_THAT(colourAt({9, y}), isAbout({255, 0, 0})) << "the backdrop at " << y;
        EXPECT_THAT(colourAt({284, y}), isAbout({255, 0, 0})) << "the backdrop beyond a strip at " << y;
        EXPECT_THAT(colourAt({500, y}), isAbout({255, 255, 0})) << "a strip that fills the bars at " << y;
    }
    for (double y : {100, 419}) {
        EXPECT_THAT(colourAt({9, y}), isAbout({0, 255, 0})) << "the scroll view at " << y;
        EXPECT_THAT(colourAt({284, y}), isAbout({0, 255, 255})) << "a strip at " << y;
    }
    EXPECT_THAT(colourAt({150, 50}), isAbout({255, 255, 255})) << "beneath a cover that stops at the bar";
}

TEST_F(Drawing, ASpritePlaysItsTrimmedFramesAndHoldsTheLast) {
    makePicture("sheet.png", 30, 10, [](int x, int) {
        return SDL_Color{Uint8(x / 10 * 100 + 50), 0, 0, 255};
    });
    // The first frame is trimmed: its 10 by 10 pixels belong at {30, 0} of a 40 by 20 figure. For
    // a sprite at {100, 100} they cover x 110 to 120 and y 90 to 100, so {115, 95} is coloured and
    // the centre is empty.
    folder.write("sheet.json", R"({"sheet": {"frames": [
        {"x": 0, "y": 0, "width": 10, "height": 10, "sourceX": 30, "sourceY": 0, "sourceWidth": 40, "sourceHeight": 20},
        {"x": 10, "y": 0, "width": 10, "height": 10}, {"x": 20, "y": 0, "width": 10, "height": 10}]}})");
    const ImageSheet sheet = loadImageSheet((folder.path() / "sheet").string(),
                                            {{"stand", 1, 3, 300ms, 0}, {"fall", 2, 2, 200ms, 2}});
    const auto figureAt = [&](double x) { return sprite(sheet, {x, 100}); };

    const Object still = figureAt(100);
    figureAt(200).play("fall");
    const Object looping = figureAt(300).play("stand");
    const Object paused = figureAt(400).play("fall");
    platform.advance(250ms);
    paused.pauseAnimation();
    // An unknown name must leave the running animation as it is.
    looping.play("unknown");
    platform.advance(450ms);
    shoot();

    EXPECT_EQ(still.size(), (Vec2{40, 20}));
    const auto redAt = [&](double x, double y = 100) { return colourAt({x, y})[0]; };
    // The frames have reds of 50, 150 and 250. After 700 ms "fall", two frames played twice in 200
    // ms each, has ended and holds 250. "stand" is 100 ms into its third round, on its second
    // frame, 150. The paused one stopped at 250 ms, 50 ms into its second round, also at 150.
    EXPECT_THAT((std::array{redAt(100), redAt(115, 95), redAt(200), redAt(300), redAt(400)}),
                ElementsAre(0, 50, 250, 150, 150));
}

TEST_F(Drawing, DamagedSheetsAndPicturesDrawNothingAndAreNamed) {
    makePicture("sheet.png", 64, 64, {255, 255, 255, 255});
    folder.write("sheet.json", R"({"sheet": {"frames": [{"x": "left"}]}})");
    // The first 40 bytes of a good picture, so the file exists but cannot be decoded in full.
    folder.write("cut.png", folder.read("sheet.png").substr(0, 40));
    sprite(loadImageSheet((folder.path() / "sheet").string(), {{"stand", 1, 3, 300ms, 0}}), screenCentre);
    image((folder.path() / "cut.png").string(), screenCentre);
    shoot();
    EXPECT_THAT(colourAt(screenCentre), isAbout({0, 0, 0}));
    EXPECT_THAT(inspect::missingAssets(),
                ElementsAre(folder.path() / "sheet.json", folder.path() / "cut.png"));
}

TEST_F(Drawing, TexturesOfTextsAndLargePicturesGoWithTheirObjects) {
    shoot();
    const std::size_t atStart = textureMemoryInUse();
    const Object picture = image(makePicture("panel.jpg", 800, 400, SDL_Color{}), screenCentre);
    const Object words = text("Stand to!", screenCentre, 60);
    // Making the objects takes no texture memory; it is taken when they are drawn.
    EXPECT_EQ(textureMemoryInUse(), atStart);

    shoot();
    picture.remove();
    // Measured after the picture is gone, so this should be the text alone. Were the picture's
    // texture still held, it would count in both sums and pull the ratio below 4, which comes from
    // twice the width and twice the height.
    const std::size_t ofText = textureMemoryInUse() - atStart;
    shoot(contentSize * 2);
    EXPECT_NEAR(double(textureMemoryInUse() - atStart) / double(ofText), 4, 0.4)
        << "rasterised for the window";
    words.remove();
    EXPECT_EQ(textureMemoryInUse(), atStart);
}

TEST_F(Drawing, NothingThatShowsThroughIsLeftOut) {
    const std::string opaque = makePicture("opaque.png", 40, 40, {255, 255, 255, 255});
    const std::string translucent = makePicture("translucent.png", 40, 40, {255, 255, 255, 191});
    const std::string holed = makePicture("holed.png", 40, 40, [](int x, int y) {
        return x == 20 && y == 20 ? SDL_Color{} : SDL_Color{255, 255, 255, 255};
    });
    folder.write("cut.png", folder.read("opaque.png").substr(0, 40));
    // Each cover is larger than the red square beneath it but lets some red through, so a renderer
    // that took it for opaque and left the square out would fail.
    const std::function<Object(Vec2)> covers[] = {
        [&](Vec2 at) { return image(translucent, at); },
        [&](Vec2 at) { return image(opaque, at).alpha(0.5); },
        [&](Vec2 at) { return image(opaque, at).in(group().alpha(0.5)); },
        [&](Vec2 at) { return image(opaque, at).tint(white.withAlpha(0.5)); },
        [&](Vec2 at) { return image(opaque, at).tint(grey(0.3)).additive(); },
        [&](Vec2 at) { return image(opaque, at).tint(grey(0.5)).blend(Blend::multiply); },
        [&](Vec2 at) {
            // The shift puts the middle of the picture, where the clear pixel 20 begins, on the
            // centre of the screen pixel that is read.
            return image(holed, at + Vec2{0.5, 0.5});
        },
        [&](Vec2 at) { return image((folder.path() / "cut.png").string(), at); },
        [&](Vec2 at) {
            return rectangle(at, {40, 40}).tint(white.withAlpha(0.5));
        },
        [&](Vec2 at) {
            return roundedRectangle(at, {40, 40}, 8).tint(white.withAlpha(0.5));
        },
    };
    std::vector<Vec2> spots;
    for (const auto& cover : covers) {
        const Vec2 at{60.0 + 60 * double(spots.size()), 100};
        rectangle(at, {20, 20}).tint(red);
        cover(at);
        spots.push_back(at);
    }

    // One that covers all but a corner, one that leaves a column, and one that goes.
    rectangle({100, 300}, {100, 100}).tint(red);
    // Scaled to 100 by 100 and turned by 45 degrees, it reaches about 71 along each axis, but {53,
    // 253} is 47 away on both, beyond its slanted edge. Its bounding box would wrongly cover that
    // corner.
    image(opaque, {100, 300}).scale(2.5).rotation(45);
    // The red spans columns 280 to 320 and the picture only 280 to 319.
    rectangle({300.5, 300}, {41, 40}).tint(red);
    image(opaque, {300, 300});
    rectangle({500, 300}, {40, 40}).tint(red);
    const Object lid = image(opaque, {500, 300});

    shoot();
    // The closest case is the translucent white, where green reaches 191 and leaves a difference
    // of 64.
    for (Vec2 spot : spots) EXPECT_GT(colourAt(spot)[0] - colourAt(spot)[1], 40) << "at x " << spot.x;
    EXPECT_THAT(colourAt({53, 253}), isAbout({255, 0, 0})) << "a corner beside a turned picture";
    EXPECT_THAT(colourAt({320.5, 300}), isAbout({255, 0, 0})) << "a column beside a picture";
    EXPECT_THAT(colourAt({500, 300}), isAbout({255, 255, 255}));
    lid.remove();
    EXPECT_EQ(differencesFromEveryPiece(), 0);
    EXPECT_THAT(colourAt({500, 300}), isAbout({255, 0, 0})) << "the frame after a cover goes";
}

// Renderers differ on which pixels a shape that falls between their centres colours, and the shortcuts must
// follow the one that draws.
TEST_F(Drawing, NothingIsLeftOutOrShiftedAtAnyFractionOfAPixel) {
    const std::string opaque = makePicture("opaque.png", 20, 20, {255, 255, 255, 255});
    for (int i = 0; i < 10; ++i) {
        const double fraction = i / 10.0;
        // The red has the same bounds as the opaque picture above it, so it may be left out only
        // if the picture colours every pixel that the red would.
        rectangle({30 + 40 * i + fraction, 30 + fraction}, {20, 20}).tint(red);
        image(opaque, {30 + 40 * i + fraction, 30 + fraction});
        rectangle({30 + 40 * i + fraction, 80}, {0.15 + fraction, 4}).tint(green); // a mark on a bar
    }

    // The picture kept of this group starts at column 13, whose edge, as a fraction of 1136 pixels and
    // multiplied back in float arithmetic, falls just short of 13. What is blended into the picture must
    // round as it would on the screen.
    const std::string ground = makePicture("ground.jpg", 200, 200, [](int x, int y) {
        return SDL_Color{Uint8(x * 7), Uint8(y * 5), Uint8(x ^ y), 255};
    });
    const std::string veil = makePicture("veil.png", 64, 64, [](int x, int y) {
        return SDL_Color{Uint8(x * 4), Uint8(y * 4), 128, Uint8(x * 3 + y)};
    });
    const Object field = group().keepPicture();
    image(ground, {113, 300}).in(field);
    rectangle({113, 300}, {20, 20}).tint(cyan).in(field);
    image(veil, {150, 300}).in(field);

    for (int frame = 0; frame < 3; ++frame) EXPECT_EQ(differencesFromEveryPiece(), 0) << "frame " << frame;
}

TEST_F(Drawing, AGroupThatKeepsAPictureShowsEveryChangeAtOnce) {
    const std::string ground = makePicture("ground.jpg", 600, 600, [](int x, int y) {
        return SDL_Color{Uint8(x * 7), Uint8(y * 5), Uint8(x ^ y), 255};
    });
    const std::string grit = makePicture("grit.png", 64, 64, [](int x, int y) {
        return SDL_Color{Uint8(x * 4), Uint8(y * 4), 128, Uint8(128 + x)};
    });
    const Object field = group().keepPicture().in(ScrollView({3000, 3000}).content());
    image(ground, {500, 300}).scale(2.1, 1.3).in(field);
    const Object tile = image(grit, {400, 300}).blend(Blend::multiply).alpha(0.3).in(field);
    image(grit, {700, 200}).rotation(30).in(field);

    shoot();
    // One frame has been drawn and no picture is kept yet. The frames below must create it, at
    // four bytes a pixel, and keep it even through those drawn piece by piece.
    const std::size_t withoutPicture = textureMemoryInUse();
    for (int frame = 0; frame < 3; ++frame) EXPECT_EQ(differencesFromEveryPiece(), 0) << "frame " << frame;
    EXPECT_EQ(textureMemoryInUse(), withoutPicture + 4 * std::size_t(contentWidth * contentHeight));

    // The order matters: the entry that removes the stage's last child takes away the full-screen
    // rectangle added just before it.
    const std::function<void()> changes[] = {
        [&] {
            tile.at({401, 300});
        },
        [&] { tile.tint(green); },
        [&] {
            circle({450, 350}, 30).tint(red).in(field);
        },
        [&] { tile.remove(); },
        [&] { rectangle(screenCentre, contentSize).tint(grey(0.2)); },
        [&] { stage().children().back().remove(); },
        [&] {
            // This moves the scroll view's content by half a pixel as well as whole ones, so a
            // kept picture cannot simply be drawn at a whole offset.
            field.parent().at({-3.5, -2});
        },
    };
    for (const auto& change : changes) {
        change();
        // Checked twice, for the frame right after the change and for a later one, which may
        // already use a renewed picture.
        EXPECT_EQ(differencesFromEveryPiece(), 0);
        EXPECT_EQ(differencesFromEveryPiece(), 0);
    }
    const Vec2 highDpi = contentSize * 2;
    // The window is now twice as wide and high, so a picture kept at the old size would show as a
    // difference.
    for (int frame = 0; frame < 3; ++frame) EXPECT_EQ(differencesFromEveryPiece(highDpi), 0) << frame;

    const std::size_t withPicture = textureMemoryInUse();
    field.hide();
    shoot(highDpi);
    EXPECT_EQ(withPicture - textureMemoryInUse(), 4 * std::size_t(highDpi.x * highDpi.y))
        << "the picture goes while nothing needs it";
}

} // namespace
} // namespace standto
