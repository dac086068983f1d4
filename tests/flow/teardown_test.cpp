/*
 * Checks that leaving a screen or an attack clears up after itself. One test takes the ways back
 * to the start menu in a single running game and compares the live objects, tweens, timers and
 * bodies with those of the first visit, so whatever stays behind shows. Another lays a listener
 * beneath the full screens and tries the controls under them. The rest cover a zoom held past the
 * end of an attack, and the watchdog that steps in when a battle stops ticking.
 */
#include "flow/flow_test.h"
#include "state/battlefield.h"
#include "state/handlers.h"
#include "state/panels.h"

namespace standto {
namespace {

using namespace testing;

constexpr Vec2 scoreToMoneySpot{screenCentre.x - 155, 62};
constexpr Vec2 watchdogButton{screenCentre.x, 0.8 * contentHeight};

class Teardown : public FlowTest {
protected:
    // From the start menu.
    void planNewGame() {
        startNewGame();
        tapImage("noBox.png");
        play.wait(2000ms);
    }

    void startARealFight() {
        planNewGame();
        for (double y : {1400, 1500, 1600}) placeSoldier({1750, y});
        placeBarricade({1900, 1500});
        fight();
        for (double y : {1400, 1500, 1600}) placeZombie({2050, y});
        play.wait(6s);
    }

    void stallTheBattle() {
        // The session still says that the attack is running while its loop no longer ticks; after
        // 4000 ms of that the watchdog's screen comes up.
        game.gameLoopTimer.pause();
        play.wait(4000ms);
    }

    // Objects, tweens, timers and bodies, once the last button's ring has faded.
    std::array<int, 4> liveThings() {
        play.wait(550ms);
        const inspect::Live live = inspect::live();
        return {live.objects, live.tweens, live.timers, live.bodies};
    }

    // Tries the places of the controls, with a listener laid beneath everything to catch what gets through.
    void expectNothingAnswersThrough(const char* picture) {
        SCOPED_TRACE(picture);
        ASSERT_TRUE(shows(picture));
        int answers = 0;
        // Three times the screen's size, so that it also lies under the spot at x = -40.
        const Object beneath = rectangle(screenCentre, contentSize * 3).toBack();
        // Both handlers count, and the touch handler returns true because the count has just gone
        // above 0.
        beneath.onTap([&] { ++answers; }).onTouch([&](const Touch&) { return ++answers > 0; });
        const Vec2 view = game.scrollView.contentPosition();
        for (Vec2 spot :
             {settingsSpot, helpSpot, zoomButtonSpot, newUnitSpot, Vec2{64, 484}, Vec2{-40, 300}}) {
            // If a drag reached the scroll view, the view would move, which the comparison with
            // the saved position shows.
            play.drag(spot, spot + Vec2{0, -30});
        }
        play.tap({64, 484});
        // The handlers refer to the local count, so the rectangle must be gone before this
        // function returns.
        beneath.remove();

        EXPECT_EQ(answers, 0);
        EXPECT_EQ(game.scrollView.contentPosition(), view);
        EXPECT_EQ(game.statsDisplayFlag, StatsDisplay::off);
        EXPECT_FALSE(game.isZoomedOut);
    }
};

TEST_F(Teardown, EveryWayBackLeavesTheMenuAsItWasOnTheFirstVisit) {
    // Each way starts at the menu and must end there, since the next one begins where it left off.
    const std::pair<const char*, std::function<void()>> ways[] = {
        {"saying no",
         [this] {
             tapImage("startMenuStart.png");
             tapImage("newGameConfirmButtonsNo.png");
         }},
        {"quitting with the offer, the potions and a payout all open",
         [this] {
             startNewGame();
             play.wait(1100ms);
             game.score = 500;
             play.tap(scoreToMoneySpot);
             healthPotionPanel();
             settingsPanel(settingsSpot);
             play.tap(quitSetting);
         }},
        {"quitting over a hint, with the countdown running",
         [this] {
             game.level = 5;
             tapImage("startMenuStart.png");
             tapImage("newGameConfirmButtonsYes.png");
             game.planningStageLoopTickCounter = 300;
             play.wait(7s);
             EXPECT_TRUE(isOpen(Panel::hint) && shows("warningBar.png"));
             chooseSetting(quitSetting);
         }},
        {"quitting a paused fight",
         [this] {
             startARealFight();
             pause();
             chooseSetting(quitSetting);
         }},
        {"loading over a fight, and quitting",
         [this] {
             startARealFight();
             pause();
             chooseSetting(loadSetting);
             tapImage("autoSaveButton.png");
             tapOnToPlanning();
             play.wait(1100ms);
             chooseSetting(quitSetting);
         }},
        {"the watchdog",
         [this] {
             startARealFight();
             stallTheBattle();
             play.tap(watchdogButton);
         }},
        {"losing the farmhouse",
         [this] {
             startARealFight();
             farmhouse().health = 0;
             play.wait(4600ms);
             for (int tap = 0; tap < 6; ++tap) play.tap(screenCentre);
             goBackToMenu();
         }},
        {"completing the game",
         [this] {
             planNewGame();
             // Jumps to the last level, so that winning this one attack completes the game.
             game.level = lastLevel;
             winAttack();
             leaveScoring();
             signWithNoName();
             tapExit();
             for (int tap = 0; tap < 12; ++tap) play.tap(screenCentre);
         }},
        {"the demo",
         [this] {
             tapImage("startMenuCredits.png");
             play.wait(20s);
             tapImage("pauseButton.png");
             play.wait(4100ms);
             tapExit();
         }},
    };
    openMenu();
    // The yardstick for all the rounds. They share one game, so a timer leaked in the first would
    // fail the later ones too.
    const auto firstVisit = liveThings();
    for (const auto& [name, goRound] : ways) {
        SCOPED_TRACE(name);
        goRound();
        ASSERT_TRUE(shows(menuPicture));
        auto live = liveThings();
        live[1] -= shownImage("startMenuLoad.png").tint() != red; // with a save, Load pulses too
        EXPECT_EQ(live, firstVisit);
        EXPECT_THAT((std::array{game.level, game.score, game.money}), ElementsAre(1, 0, 3000));
        EXPECT_EQ(game.emergencyRepairButton.alpha(), 0);
        EXPECT_THAT(game.openPanels, IsEmpty());
    }
}

TEST_F(Teardown, NothingAnswersThroughAScreen) {
    openMenu();
    expectNothingAnswersThrough(menuPicture);
    tapImage("startMenuStart.png");
    expectNothingAnswersThrough("newGameConfirmScreen.jpg");
    // The confirm screen lies over the credits button, so this tap must do nothing and leave Yes
    // to be tapped next.
    tapImage("startMenuCredits.png");
    tapImage("newGameConfirmButtonsYes.png");
    play.tap(screenCentre);
    play.wait(100ms);
    expectNothingAnswersThrough("intro-panel1.jpg");
    tapOnToPlanning();
    tapImage("noBox.png");
    play.wait(2000ms);

    winAttack();
    expectNothingAnswersThrough("getPointsBanner.png");
    leaveScoring();
    expectNothingAnswersThrough("scoreSummaryWon-iphone.jpg");
    tapExit();
    expectNothingAnswersThrough("progressScreen-iphone.jpg");
    play.wait(4500ms);
    tapExit();
    expectNothingAnswersThrough(pictureNamed("helpScreen").c_str());
    tapExit();
    tapOnToPlanning();
    play.wait(2000ms);

    fightAlone();
    stallTheBattle();
    expectNothingAnswersThrough("failSafeScreen.jpg");
    // The battle button would pause the attack if this tap got through.
    play.tap(battleButtonSpot);
    EXPECT_EQ(game.playSession, PlaySession::gameInProgress);
    play.tap(watchdogButton);
    tapImage("startMenuLoad.png");
    expectNothingAnswersThrough(loadPicture);
}

TEST_F(Teardown, AZoomHeldThroughTheEndOfAnAttackIsLetGo) {
    planLevel(2);
    fightAlone();
    play.press(zoomButtonSpot);
    ASSERT_TRUE(game.isZoomedOut);
    // With no soldier placed, the attack ends as lost during this wait, while the button is still
    // held. The scale must be back at 1 although the release comes after the end.
    play.wait(4600ms);
    play.release();

    EXPECT_EQ(game.groundGroup.scale(), (Vec2{1, 1}));
    play.tap(screenCentre);
    EXPECT_TRUE(shows("scoreSummaryLost-iphone.jpg"));
}

using Watchdog = Teardown;

TEST_F(Watchdog, BarksOnlyWhenARunningAttackHasNotTickedForFourSeconds) {
    planLevel(2);
    placeSoldier({1700, 1500});
    fightAlone();
    // Ten seconds of a ticking battle and ten of a paused one must both pass without a bark.
    play.wait(10s);
    pause();
    play.wait(10s);
    fight();
    game.gameLoopTimer.pause();
    // 3950 ms and then 100 more bracket the limit of 4000 ms since the loop stopped.
    play.wait(3950ms);
    EXPECT_FALSE(shows("failSafeScreen.jpg"));
    play.wait(100ms);
    EXPECT_TRUE(shows("failSafeScreen.jpg"));

    // The loop still stands, so a second bark would have put up another screen, which one tap
    // would not clear.
    play.wait(10s);
    play.tap(watchdogButton);
    EXPECT_FALSE(shows("failSafeScreen.jpg")) << "it barks only once";
    EXPECT_TRUE(shows(menuPicture));
}

} // namespace
} // namespace standto
