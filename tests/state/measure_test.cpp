/*
 * Checks the geometry helpers at the exact values where their answer changes. Facings are probed a
 * hundredth of a degree on either side of each boundary angle, and overlaps are probed with shapes
 * that just touch. The two facing functions take their points in opposite order and do not share
 * every boundary, so each has its own column of angles.
 */
#include "state/measure.h"

#include <numbers>

#include "state/field_test.h"

namespace standto {
namespace {

using enum Facing;

// Screen y grows downward, so rising degrees turn clockwise: 0 points right and 90 points down.
Vec2 heading(double degrees) {
    const double radians = degrees * std::numbers::pi / 180;
    return {std::cos(radians), std::sin(radians)};
}

TEST(Facings, EachGivesWayToTheNextAtItsOwnAngle) {
    const struct {
        Facing before, after;
        double toward, away;
    } edges[] = {
        {right, downRight, 23, 23}, {downRight, down, 78, 100}, {down, downLeft, 123, 123},
        {downLeft, left, 158, 158}, {left, upLeft, 203, 203},   {upLeft, up, 248, 248},
        {up, upRight, 293, 293},    {upRight, right, 338, 338},
    };
    for (const auto& [before, after, toward, away] : edges) {
        SCOPED_TRACE(toWord(after));
        EXPECT_EQ(getImageRotation({}, heading(toward - 0.01)), before);
        EXPECT_EQ(getImageRotation({}, heading(toward + 0.01)), after);
        EXPECT_EQ(getOrientation(heading(away - 0.01), {}), before);
        EXPECT_EQ(getOrientation(heading(away + 0.01), {}), after);
    }
}

TEST(Facings, AFullTurnAndNoDistanceAtAllStillGiveAFacing) {
    EXPECT_EQ(getOrientation({10, 0}, {0, 0}), right);
    EXPECT_EQ(getImageRotation({5, 5}, {5, 5}), right);
    EXPECT_EQ(getOrientation({5, 5}, {5, 5}), left);
}

using Overlaps = GameTest;

TEST_F(Overlaps, BoxesMeetAtASharedEdgeOnTheScreenWhateverTheirLayers) {
    const Object tool = rectangle({100, 100}, {20, 20});
    const Object layer = group().at({-1000, 0});
    // The layer shifts the box to 120 on the screen. Both boxes are 20 wide, so they share the
    // edge at 110, and half a unit more parts them.
    const Object box = rectangle({1120, 100}, {20, 20}).in(layer);
    EXPECT_TRUE(hasOverlapped(tool, box));
    EXPECT_FALSE(hasOverlapped(tool, box.atX(1120.5)));
    EXPECT_TRUE(hasOverlapped(tool, box.atX(1100).scale(0.1)));

    box.remove();
    EXPECT_FALSE(hasOverlapped(tool.at({0, 0}), box));
}

TEST_F(Overlaps, CirclesThatOnlyTouchDoNotMeet) {
    const Object small = circle({0, 0}, 10);
    // Scaling makes the radius 40, and 10 + 40 is exactly the distance of 50.
    const Object doubled = circle({50, 0}, 20).scale(2);
    EXPECT_FALSE(hasOverlappedCircles(small, doubled));
    EXPECT_TRUE(hasOverlappedCircles(small, doubled.atX(49.5)));
    EXPECT_FALSE(hasOverlappedCircles(small, Object()));
}

} // namespace
} // namespace standto
