/*
 * Presses, moves and releases touches over overlapping objects and compares the order in which
 * their handlers log what reached them. An object made later lies on top and is asked first; the
 * one that handles the touch gets the rest of it, and taps follow its end. A focus takes touches
 * wherever they fall. The last two tests check the geometry: hits through a group's transform, and
 * window points mapped to content.
 */
#include "platform/stage_test.h"
#include "platform/transform.h"

namespace standto {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

constexpr Vec2 here{100, 100};
constexpr Vec2 elsewhere{600, 400};

class Input : public StageTest {
protected:
    Object button(const std::string& name) { return rectangle(here, {60, 60}).onTap(note(name + " tapped")); }

    // It logs every phase, does `also`, and says that it has handled the touch or not.
    Object handle(const std::string& name, bool handles = true,
                  std::function<void(Object, Phase)> also = {}) {
        const Object object = rectangle(here, {60, 60});
        return object.onTouch([=, this](const Touch& touch) {
            constexpr std::array phases{" began", " moved", " ended", " cancelled"};
            // `also` runs before the entry is logged, so a cancel that it causes can follow
            // "began" in the log only if it is delivered after this handler returns.
            if (also) also(object, touch.phase);
            log.push_back(name + phases[int(touch.phase)]);
            return handles;
        });
    }

    static void holdFocusWhileDown(Object object, Phase phase) {
        if (phase == Phase::began) object.takeFocus();
        if (phase == Phase::ended || phase == Phase::cancelled) object.releaseFocus();
    }
};

TEST_F(Input, ATouchStaysWithTheFirstToHandleItAndMovesOnlyBeyondTheSlop) {
    handle("bottom");
    handle("middle").onTap(note("tapped"));
    handle("top", false);
    press(here);
    move(here + Vec2{5, 5});
    EXPECT_THAT(takeLog(), ElementsAre("top began", "middle began"));
    move(elsewhere);
    move(here);
    release(here);
    EXPECT_THAT(takeLog(), ElementsAre("middle moved", "middle moved", "middle ended"));
}

TEST_F(Input, ATapFollowsAHandledTouchDownAsFarAsABlocker) {
    button("beneath");
    button("blocker").blockInput();
    button("card").alpha(touchable).in(group().alpha(touchable));
    button("hidden").in(group().hide());
    handle("cursor", true, holdFocusWhileDown);
    tap(here);
    EXPECT_THAT(log, ElementsAre("cursor began", "cursor ended", "card tapped", "blocker tapped"));
}

TEST_F(Input, ThoseTappedAreFixedBeforeEndedAndSkippedIfGoneByTheirTurn) {
    button("last");
    const Object removed = button("removed");
    const Object hidden = button("hidden");
    const Object closer = rectangle(here, {60, 60});
    closer.onTap([=, this] {
        for (Object object : {closer, removed}) object.remove();
        hidden.hide();
        button("opened by the tap");
    });
    // Neither button opened during the touch is tapped, as the list is fixed before "ended".
    // `closer`, the topmost in it, then takes out the two below it.
    handle("top", true, [&](Object self, Phase phase) {
        if (phase != Phase::ended) return;
        self.ignoreTouches();
        button("opened by ended");
    });
    tap(here);
    EXPECT_THAT(log, ElementsAre("top began", "top ended", "last tapped"));
}

TEST_F(Input, TheFocusGetsEverythingUpToTheTapThatReleasesIt) {
    button("beneath");
    const Object overlay = handle("overlay").at(elsewhere).hide().takeFocus();
    overlay.onTap([=, this] {
        log.push_back("overlay tapped");
        overlay.remove();
    });
    tap(here);
    EXPECT_THAT(takeLog(), ElementsAre("overlay began", "overlay ended", "overlay tapped"));

    // The focus moves in the middle of the tap, so `beneath`, next in turn, is not tapped.
    rectangle(here, {60, 60}).onTap([] { group().takeFocus(); });
    tap(here);
    EXPECT_THAT(takeLog(), IsEmpty());
}

TEST_F(Input, NoDragIsLeftHanging) {
    const Object overlay = handle("overlay").at(elsewhere);
    handle("tool", true, holdFocusWhileDown).onTap(note("tool tapped"));
    press(here);
    press(here);
    EXPECT_THAT(takeLog(), ElementsAre("tool began", "tool cancelled", "tool began"));

    // The overlay gets the end of a touch whose beginning it never saw. The tool releases its
    // focus when cancelled, which must not take the overlay's.
    overlay.takeFocus();
    release(here);
    EXPECT_THAT(takeLog(), ElementsAre("tool cancelled", "overlay ended"));
    EXPECT_TRUE(overlay.hasFocus());

    overlay.releaseFocus();
    handle("opener", true, [&](Object, Phase) { overlay.takeFocus(); });
    press(here);
    EXPECT_THAT(takeLog(), ElementsAre("opener began", "opener cancelled"));
}

TEST_F(Input, AGroupIsHitThroughItsTransformedChildren) {
    const Object layer = group().at({300, 300}).rotation(90).scale(2).onTap(note("hit"));
    rectangle({}, {100, 10}).anchor(leftMiddle).in(layer);
    circle({0, -100}, 20).in(layer);
    // With the group undone, {305, 490} becomes {95, -2.5}, inside the bar. {535, 335} becomes
    // {17.5, -117.5}, about 24.7 from the circle's centre and so beyond its radius of 20.
    const std::pair<Vec2, bool> cases[] = {
        {{305, 490}, true}, {{305, 510}, false}, {{390, 300}, false}, {{535, 300}, true}, {{535, 335}, false},
    };
    for (auto [point, hits] : cases) {
        tap(point);
        EXPECT_EQ(!takeLog().empty(), hits) << testing::PrintToString(point);
    }
}

TEST(Letterbox, WindowPointsMapOntoTheContentAreaAndItsBars) {
    // At scale 2 the content takes 1280 of the 2000 rows, which leaves a bar of 360 at each end.
    EXPECT_EQ(letterbox({2272, 2000}).undo({0, 360}), (Vec2{0, 0}));
    EXPECT_EQ(letterbox({2272, 2000}).undo({2272, 0}), (Vec2{1136, -180}));
    EXPECT_EQ(letterbox({1000, 320}).undo({784, 320}), contentSize);
}

} // namespace
} // namespace standto
