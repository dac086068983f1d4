/*
 * Checks the demo that the menu's credits picture starts: a fight that runs by itself under
 * rolling credits and then returns to the menu. The tests follow its fixed timetable, with the
 * credits at about 10 s, the end at about 101 s and the menu back some 4 s later. Orders given by
 * touch must have no effect, and nothing of the demo may carry over into the menu or the next
 * game.
 */
#include "flow/flow_test.h"
#include "state/battlefield.h"

namespace standto {
namespace {

using namespace testing;

class Demo : public FlowTest {
protected:
    void SetUp() override {
        openMenu();
        tapImage("startMenuCredits.png");
    }

    void leave() {
        tapImage("pauseButton.png");
        // The way back to the menu takes about 4 s, so this wait ends just after it.
        play.wait(4100ms);
    }
};

TEST_F(Demo, LeftAloneRollsTheCreditsOverAFightThatHurtsNoDefenderAndEndsByItself) {
    const int squad = game.unit.count();
    EXPECT_THAT(loopVolumes(), areAt(0.4, 0.3, 0.2));
    play.wait(9900ms);
    EXPECT_FALSE(game.creditsText.exists());
    play.wait(200ms);
    EXPECT_TRUE(shows("TESTING AND BALANCING"));
    EXPECT_NEAR(audio::volume(battleNoiseChannel), 0.4, 0.01);
    play.wait(50s);
    EXPECT_LT(game.creditsText.contentBounds().bottom, 0);

    // The waits now add up to 100.9 s, so the demo is still running here and has ended 200 ms
    // later.
    play.wait(40800ms);
    EXPECT_TRUE(shows("pauseButton.png"));
    EXPECT_GT(game.zombiesKilled, 0);
    EXPECT_GT(std::ranges::count(game.zombie, true, &Zombie::isHalted), 10) << "the siege lasts to the end";
    EXPECT_EQ(std::ranges::count(game.unit, 100, &Unit::health), squad);
    EXPECT_EQ(game.barricade.count(), 23);
    EXPECT_EQ(game.barricade[1].health, 900);
    EXPECT_FALSE(game.failSafeTimer.exists());

    play.wait(200ms);
    EXPECT_FALSE(shows("pauseButton.png"));
    play.wait(3800ms);
    EXPECT_EQ(pictureNamed("helpScreen"), "");
    play.wait(200ms);
    EXPECT_NE(pictureNamed("helpScreen"), "");
    EXPECT_EQ(audio::volume(battleNoiseChannel), 0);
}

TEST_F(Demo, TakesNoOrdersButATapFadesTheCredits) {
    play.wait(1100ms);
    const Vec2 post = game.unit[1].position();
    const Vec2 wall = game.barricade[22].position();
    for (Vec2 spot : {onScreen(post), onScreen(wall), settingsSpot, helpSpot, Vec2{64, 408}, Vec2{64, 484}}) {
        play.tap(spot);
    }
    play.drag(onScreen(post), onScreen(post) - Vec2{60, 0});
    play.drag(onScreen(wall), onScreen(wall) + Vec2{60, 0});
    play.wait(12s);
    EXPECT_THAT(game.openPanels, IsEmpty());
    EXPECT_EQ(game.statsDisplayFlag, StatsDisplay::off);
    EXPECT_EQ(game.unit[1].position(), post);
    EXPECT_EQ(game.barricade[22].position(), wall);

    play.tap({500, 600});
    play.wait(1050ms);
    EXPECT_EQ(game.creditsText.alpha(), 0);
}

TEST_F(Demo, ZoomsOutUntilTheFingerSlidesOffTheButton) {
    play.press(zoomButtonSpot);
    // Forty pixels from the middle is still on the button and 41 is off it; sliding off zooms back
    // in without a release.
    play.move(zoomButtonSpot + Vec2{40, 0});
    play.wait(4900ms);
    EXPECT_EQ(game.spriteGroup.position(), (Vec2{950, 1000}));
    EXPECT_EQ(game.airFXGroup.position(), (Vec2{950, 985}));

    play.move(zoomButtonSpot + Vec2{41, 0});
    play.wait(4900ms);
    EXPECT_EQ(game.spriteGroup.scale(), (Vec2{1, 1}));
}

TEST_F(Demo, LeavesTheNextGameItsOwnPaceItsMoneyAndItsControls) {
    play.wait(3s);
    leave();
    tapExit();
    startNewGame();
    tapImage("noBox.png");
    EXPECT_EQ(game.money, 3000);
    EXPECT_EQ(game.alertGroup.alpha(), 1);
    play.wait(2000ms);
    dropTool(newUnitSpot, {1700, 1500});
    EXPECT_EQ(game.unit.count(), 1);

    fightAlone();
    play.wait(6100ms);
    // Four ticks in 6100 ms fit one every 1500 ms; a pace left over from the demo would give
    // another count.
    EXPECT_EQ(game.currentTick, 4);
}

TEST_F(Demo, AZoomHeldThroughItsEndDoesNotOutliveIt) {
    play.wait(95s);
    play.press(zoomButtonSpot);
    // The finger stays down from 95 s to 105.2 s, past the end and the menu's return, so the
    // layers must be put back without waiting for a release.
    play.wait(10200ms);
    play.release();

    ASSERT_NE(pictureNamed("helpScreen"), "");
    for (Object layer : game.scrollView.content().children()) {
        EXPECT_EQ(layer.position(), (Vec2{0, 0}));
        EXPECT_EQ(layer.scale(), (Vec2{1, 1}));
    }
}

} // namespace
} // namespace standto
