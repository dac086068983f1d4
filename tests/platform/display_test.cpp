/*
 * Builds small trees of display objects and checks their lifetime, order, measured bounds and
 * visibility. Objects are handled by value as handles that may outlive what they name, so several
 * tests go on using a handle after its object or platform is gone. Tweens and timers tied to an
 * object write into the fixture's log, which shows whether they outlived it.
 */
#include "platform/display.h"

#include "platform/stage_test.h"
#include "platform/timer.h"
#include "platform/tween.h"

namespace standto {
namespace {

using testing::DoubleNear;
using testing::ElementsAre;
using testing::Field;
using testing::FieldsAre;
using testing::IsEmpty;

using Display = StageTest;

// Matches the four sides by position, with a tolerance because rotation and scaling leave rounding
// errors.
auto isBox(double left, double top, double right, double bottom) {
    return FieldsAre(DoubleNear(left, 1e-6), DoubleNear(top, 1e-6), DoubleNear(right, 1e-6),
                     DoubleNear(bottom, 1e-6));
}

TEST_F(Display, RemovingAGroupTakesEverythingInItAndItsHandlesStayDead) {
    const Object panel = group();
    const Object button = circle({}, 5).in(group().in(panel)).takeFocus();
    tween(button, 100ms, {.x = 9}).then(note("tween"));
    every(50ms, note("timer")).ownedBy(button);

    panel.remove();
    EXPECT_EQ(inspect::live(), inspect::Live{});
    EXPECT_FALSE(inspect::focus().exists());

    // Created after the removal, so that they can take over whatever places were freed. If a stale
    // handle still found something, the calls below would move one of them away from {1, 2}.
    const std::vector heirs{circle({1, 2}, 5), circle({1, 2}, 5), circle({1, 2}, 5)};
    button.at({7, 7}).in(stage()).remove();
    tween(button, 100ms, {.x = 9}).then(note("stale tween"));
    after(50ms, note("stale timer")).ownedBy(button);
    platform.advance(1s);
    EXPECT_THAT(log, IsEmpty());
    for (Object heir : heirs) EXPECT_EQ(heir.position(), (Vec2{1, 2}));
}

TEST(DisplayAcrossPlatforms, AHandleFromAnEarlierPlatformFindsNothing) {
    const ScratchFolder folder;
    Object old;
    {
        const Platform first(folder.path(), 1);
        old = group();
    }
    const Platform second(folder.path(), 1);
    // Gives the second platform a first group of its own, so that a handle recognised by its place
    // alone would wrongly find it.
    group();
    EXPECT_FALSE(old.exists());
}

TEST_F(Display, ChildrenAreReorderedAndSortedButNeverMadeIntoALoop) {
    const Object layer = group();
    const Object a = circle({0, 30}, 1).in(layer);
    const Object b = circle({0, 10}, 1).in(layer);
    const Object c = group().at({0, 10}).in(layer);
    // From a, b, c this gives c, a, b, and the next line c, b, a. Putting the layer into its own
    // child is ignored, so it stays on the stage.
    c.toBack();
    a.toFront();
    layer.in(c);
    EXPECT_THAT(layer.children(), ElementsAre(c, b, a));
    EXPECT_EQ(layer.parent(), stage());

    // Sorting now sees a at 30 - 25 = 5, ahead of the two at 10. Those keep their earlier order, c
    // before b.
    a.sortOffset(-25);
    layer.sortChildrenByY();
    EXPECT_THAT(layer.children(), ElementsAre(a, c, b));
}

TEST_F(Display, BoundsFollowAnchorRotationAndEveryGroupAbove) {
    const Object layer = group().at({100, 200}).scale(2, 0.5);
    const Object arm = rectangle({10, 20}, {40, 10}).anchor(leftMiddle).rotation(90).stroke(4).in(layer);
    // Turned by 90 degrees about its left middle, the arm spans x 5 to 15 and y 20 to 60 in the
    // layer. Scaling by (2, 0.5) and moving by (100, 200) gives 110 to 130 and 210 to 230; the
    // stroke is not counted.
    EXPECT_THAT(arm.contentBounds(), isBox(110, 210, 130, 230));

    circle({-10, 0}, 10).in(layer);
    EXPECT_THAT(layer.contentBounds(), isBox(60, 195, 130, 230));
}

TEST_F(Display, PicturesAreMeasuredFromTheirHeadersAndBadOnesAreNamedOnce) {
    for (const char* name : {"wide.png", "wide.jpg"}) {
        EXPECT_EQ(image(makePicture(name, 300, 7, SDL_Color{}), {}).size(), (Vec2{300, 7})) << name;
    }

    // Forty bytes are too few for the size to be read. The object still exists, and the second
    // attempt adds no second entry to the list.
    folder.write("cut.jpg", folder.read("wide.jpg").substr(0, 40));
    const std::string cut = folder.path() / "cut.jpg";
    for (const std::string& file : {cut, std::string("absent.png"), cut}) {
        EXPECT_TRUE(image(file, {}).exists());
    }
    EXPECT_THAT(inspect::missingAssets(), ElementsAre(cut, "absent.png"));
}

TEST_F(Display, TextsAreMeasuredBrokenAndWrapped) {
    const Object label = text("one two", {}, 40);
    const Vec2 line = label.size();
    EXPECT_NEAR(line.x, 140, 1);
    EXPECT_EQ(label.write("one two\n\nété").size(), (Vec2{line.x, 3 * line.y}));
    // "one two" is about 140 wide, so 150 holds two words a line and five words need three lines.
    // The box takes the wrapping width, not that of the text.
    EXPECT_EQ(label.write("one two one two one").wrap(150).size(), (Vec2{150, 3 * line.y}));
    EXPECT_EQ(label.boxHeight(2200).size(), (Vec2{150, 2200}));
    EXPECT_GT(text("one two", {}, 40).bold().size().x, line.x);
}

TEST_F(Display, InspectionListsOnlyWhatAPlayerCouldSee) {
    text("seen", screenCentre, 20);
    text("off the screen", {-200, 0}, 20);
    // Each of the other three texts fails for one reason of its own: its place, its alpha, or a
    // hidden parent.
    text("touchable", screenCentre, 20).alpha(touchable);
    text("in a hidden group", screenCentre, 20).in(group().hide());
    EXPECT_THAT(inspect::texts(), ElementsAre(Field(&inspect::Drawn::name, "seen")));
}

} // namespace
} // namespace standto
