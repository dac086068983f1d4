/*
 * Drives a 3000 by 3000 scroll view with touches and simulated time, and checks where its content
 * comes to rest. The content's position starts at zero and goes negative as the view scrolls.
 */
#include "platform/scroll_view.h"

#include "platform/stage_test.h"

namespace standto {
namespace {

using testing::ElementsAre;

class Scrolling : public StageTest {
protected:
    // Sweeps 100 units to the left in ten steps, and stays down.
    void sweep() {
        press({600, 300});
        for (int i = 1; i <= 10; ++i) {
            move({600.0 - 10 * i, 300});
            platform.advance(stepLength);
        }
    }

    // Call it after sweep(), which leaves the finger down at {500, 300}. Five seconds let the
    // glide run out; the result is positive for a glide to the left.
    double glideAfterRelease() {
        release({500, 300});
        const double start = view.contentPosition().x;
        platform.advance(5s);
        return start - view.contentPosition().x;
    }

    ScrollView view{{3000, 3000}};
};

TEST_F(Scrolling, OnlyATouchThatNothingHandlesDragsTheViewAndNoneGoesBeneath) {
    rectangle(screenCentre, contentSize).onTap(note("beneath")).toBack();
    circle({100, 100}, 50).in(view.content()).onTouch([](const Touch&) { return true; });
    circle({600, 300}, 50).in(view.content()).onTap(note("soldier"));
    tap({600, 300});
    EXPECT_THAT(log, ElementsAre("soldier"));

    for (Vec2 start : {Vec2{100, 100}, Vec2{600, 300}}) {
        press(start);
        move(start + Vec2{-70, 40});
        release(start + Vec2{-70, 40});
    }
    platform.advance(1s);
    // Only the drag from the circle without a touch handler counts. Its 40 downwards would pull
    // the content past its top edge, so y ends at 0.
    EXPECT_EQ(view.contentPosition(), (Vec2{-70, 0}));
}

TEST_F(Scrolling, AFlickGlidesButAFingerThatRestedDoesNot) {
    sweep();
    EXPECT_GT(glideAfterRelease(), 100);
    sweep();
    platform.advance(100ms);
    EXPECT_EQ(glideAfterRelease(), 0);
}

TEST_F(Scrolling, ScrollingToAPlaceEndsAGlideAndStopsAtTheEdges) {
    sweep();
    release({500, 300});
    view.scrollTo({-10, -10}, 2000ms);
    // This replaces the slower scroll too: three seconds would let either finish.
    view.scrollTo({-500, -9000}, 1ms);
    platform.advance(3s);
    EXPECT_EQ(view.contentPosition(), (Vec2{-500, 640 - 3000}));
}

} // namespace
} // namespace standto
