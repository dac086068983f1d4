/*
 * Follows the planning stage from the opening of a level to the attack that ends it: hints,
 * income, work, rest, warnings, the growing wave and the countdowns. The stage runs on a tick
 * counter in the shared game state; the tests set up that state, let ticks pass and read the
 * result. Two countdowns of thirty seconds, one for a sleeping squad and one for lost time, can
 * run side by side, and the later tests try how they start, stop and end.
 */
#include "battle/rest.h"
#include "flow/planning_stage.h"
#include "orders/orders_test.h"
#include "state/buildings.h"
#include "state/handlers.h"

namespace standto {
namespace {

class Planning : public OrdersTest {
protected:
    // Waits until that many planning ticks have just run.
    void tick(int count = 1) {
        // Counts ticks by the game's own counter, so the tests need not know how long a tick
        // lasts. If the stage ends first, its timer goes and the loop gives up.
        const int last = game.planningStageLoopTickCounter + count;
        while (game.planningStageLoopTickCounter < last && game.planningStageLoopTimer.exists()) {
            play.wait(50ms);
        }
    }

    // As though the level before it had just been won.
    void advanceTo(int level) {
        // Level and session are set before the stage opens, because what it shows depends on the
        // level. Units placed earlier stay in the squad, and references to them remain valid.
        game.level = level;
        game.playSession = PlaySession::won;
        purge();
        planningStage();
    }

    void runOutOfTime() {
        // The next tick makes it 211, the first that counts as out of time.
        game.planningStageLoopTickCounter = 210;
        tick();
    }

    void expectAttackIn(Millis time) {
        // Looks 200 ms before and 200 ms after the given moment, so an attack that comes early
        // fails the test as well as a late one.
        play.wait(time - 200ms);
        EXPECT_EQ(game.playSession, PlaySession::planning);
        play.wait(400ms);
        EXPECT_EQ(game.playSession, PlaySession::gameInProgress);
        EXPECT_FALSE(shows("warningBar.png"));
    }

    static Unit& placeSleeper(Vec2 at) {
        Unit& unit = placeSoldier(at);
        unit.fatigue = 90;
        forceUnitToRest(unit);
        return unit;
    }
};

TEST_F(Planning, TheAttackButtonAnswersAfterTwoSecondsAndAnUnansweredOfferCountsAsNo) {
    openMenu();
    startNewGame();
    placeSoldier(yard);
    play.wait(1900ms);
    play.tap(battleButtonSpot);
    EXPECT_EQ(game.playSession, PlaySession::planning);
    EXPECT_TRUE(shows("Do you want a quick tutorial?"));

    play.wait(200ms);
    const Vec2 yes = shownImage("yesBox.png").position();
    fight();
    play.tap(yes);
    EXPECT_EQ(game.playSession, PlaySession::gameInProgress);
    EXPECT_FALSE(game.tutorialWanted);
    EXPECT_FALSE(shows("Do you want a quick tutorial?"));
}

TEST_F(Planning, EarlyLevelsOpenWithAHintThatATapDismisses) {
    // Level 2 gives its hint only with less than 500 money and more than 500 points; the rows with
    // exactly 500 in either have none.
    const struct {
        int level, money, score;
        const char* hint;
    } cases[] = {{2, 499, 501, "SCORE"},     {2, 500, 501, nullptr}, {2, 499, 500, nullptr},
                 {3, 0, 0, "SHARP-SHOOTER"}, {4, 0, 0, "TIRED"},     {5, 0, 0, "FARMHOUSE"},
                 {6, 0, 999, nullptr}};
    planLevel();
    for (const auto& [level, money, score, hint] : cases) {
        SCOPED_TRACE(level);
        game.money = money;
        game.score = score;
        advanceTo(level);
        ASSERT_EQ(game.openPanels.size(), hint ? 1 : 0);
        if (!hint) continue;
        ASSERT_TRUE(shows(hint));
        play.tap(shownText(hint).position());
        EXPECT_FALSE(shows(hint));
    }
}

TEST_F(Planning, TheFirstTwoNightsTakeOffSomeFatigue) {
    planLevel();
    Unit& unit = placeSoldier(yard);
    // The night before level 2 takes off half and the next one a quarter, with the odd half point
    // left as fatigue: 41 becomes 21, 50 becomes 38.
    for (const auto& [level, before, after] : {std::tuple{2, 41, 21}, {3, 50, 38}, {4, 50, 50}}) {
        unit.fatigue = before;
        advanceTo(level);
        EXPECT_EQ(unit.fatigue, after) << level;
    }
}

TEST_F(Planning, ANewWellIsPointedOutAndEveryBuildingEarnsByItsHealth) {
    planLevel();
    placeSoldier(yard);
    for (const auto& [level, view, label, income] : {std::tuple{8, Vec2{1850, 1050}, "GENERATES MONEY!", 25},
                                                     {16, {1730, 1965}, "GENERATES MONEY too!", 40}}) {
        advanceTo(level);
        play.wait(1600ms);
        EXPECT_THAT(onField(screenCentre), IsAt(view));
        EXPECT_TRUE(shows(label));
        // From zero, the money after one tick is the income itself: 25 with the first well, 40
        // with both.
        game.money = 0;
        tick();
        EXPECT_EQ(game.money, income);
        EXPECT_FALSE(shows("(      )"));
    }

    removeEnemyGoal(2);
    farmhouse().health = 750;
    game.enemyGoal[3].health = 500;
    game.money = 0;
    tick();
    EXPECT_EQ(game.moneyText.words(), "16");
    EXPECT_TRUE(shows("-7") && shows("(      )"));
}

TEST_F(Planning, AWorkerTiresOnEveryTickAndMendsAndLearnsOnEveryOther) {
    // One tick brings fatigue to tiredTo; mends and learns are the totals after two ticks, of
    // which exactly one mends. In the first row he goes from 17 to 20 to 23, and the obstacle from
    // 100 to 400.
    const struct {
        int fixLevel, healthLevel, fatigue;
        int tiredTo, mends, learns;
    } cases[] = {
        {3, 1, 17, 20, 300, 2}, {1, 1, 30, 35, 65, 0}, {2, 2, 33, 36, 148, 1}, {1, 1, 75, 80, 20, 0},
        {5, 3, 81, 81, 295, 0}, {1, 1, 98, 100, 0, 0}, // worn out, but he does no harm
    };
    planLevel();
    Unit& unit = placeSoldier(yard);
    Obstacle& obstacle = game.obstacle[1];
    setToWork(unit, obstacle);
    for (const auto& [fixLevel, healthLevel, fatigue, tiredTo, mends, learns] : cases) {
        SCOPED_TRACE(fatigue);
        unit.fixLevel = fixLevel;
        unit.healthLevel = healthLevel;
        unit.fatigue = fatigue;
        unit.experience = 0;
        obstacle.health = 100;
        tick();
        EXPECT_EQ(unit.fatigue, tiredTo);
        tick();
        if (!unit.isResting) {
            EXPECT_EQ(unit.fatigue, tiredTo + (tiredTo - fatigue));
        }
        EXPECT_EQ(obstacle.health, 100 + mends);
        EXPECT_EQ(unit.experience, learns);
    }
    EXPECT_TRUE(unit.isResting);
    EXPECT_EQ(obstacle.isBeingWorkedOnBy, 0);
}

TEST_F(Planning, AFinishedJobFreesAllItsWorkersAndOnlyABuildingIsTrimmedToItsFullHealth) {
    planLevel();
    Barricade& barricade = placeBarricade(gate, 480);
    farmhouse().health = 990;
    setToWork(placeSoldier(yard), barricade);
    setToWork(placeSoldier(lane), barricade);
    setToWork(placeSoldier(lane), farmhouse());
    // The ticks go on after the jobs are done: a worker who was not freed would mend the barricade
    // beyond 574. The farmhouse needed only 10 and is cut back to 1000, while the barricade keeps
    // what it got.
    tick(5);
    EXPECT_EQ(barricade.health, 480 + 94);
    EXPECT_EQ(barricade.isBeingWorkedOnBy, 0);
    EXPECT_EQ(barricade.icon.tint(), white);
    EXPECT_EQ(farmhouse().health, 1000);
    for (const Unit& unit : game.unit) EXPECT_FALSE(unit.isWorking || jobOf(unit));
}

TEST_F(Planning, ABedRestsHimFasterThanTheGroundAndHeWakesARestAfterReachingZero) {
    planLevel();
    Unit& inBed = placeSleeper(yard);
    const Unit& outside = placeSleeper(lane);
    inBed.isNappingInABed = true;
    inBed.healthLevel = 2;
    inBed.fatigue = 12;
    // Rest comes on every other tick and takes 7 from him here: 12, 5, then 0 and not below. He
    // wakes at the rest after that, on the sixth tick.
    for (int fatigue : {12, 5, 5, 0, 0}) {
        tick();
        EXPECT_EQ(inBed.fatigue, fatigue);
        EXPECT_TRUE(inBed.isResting);
    }
    EXPECT_FALSE(shows("warningBar.png")) << "on the first level everyone may sleep";
    tick();
    EXPECT_FALSE(inBed.isResting);
    EXPECT_TRUE(heard("awake.mp3"));
    EXPECT_EQ(outside.fatigue, 87);
}

TEST_F(Planning, ATickAwardsStarsAndWarnsOnceOfWoundsAndEmptyRifles) {
    planLevel();
    Unit& unit = placeSoldier(lane);
    Unit& decorated = placeSoldier(yard);
    unit.experience = decorated.experience = 104;
    unit.fireLevel = maximumSkill;
    decorated.levelStars = maximumStars;
    // 49 and 5 are the highest values that warn; the other man's 50 and 6 are the lowest that do
    // not.
    unit.health = 49;
    unit.ammoCount = 5;
    decorated.health = 50;
    decorated.ammoCount = 6;

    // Icons are remembered as objects, so one that is seen in several seconds counts once and a
    // repeated warning would make a third.
    std::vector<Object> warnings;
    for (int second = 0; second < 15; ++second) {
        play.wait(1000ms);
        for (const auto& [file, bounds, icon] : inspect::images()) {
            if (file.starts_with("warning") && !std::ranges::count(warnings, icon)) warnings.push_back(icon);
        }
    }
    EXPECT_EQ(warnings.size(), 2);
    EXPECT_EQ(std::pair(unit.levelStars, unit.experience), std::pair(1, 1));
    EXPECT_EQ(std::pair(decorated.levelStars, decorated.experience), std::pair(4, 100));
}

TEST_F(Planning, TheWaveGrowsSeldomAtFirstAndOnEveryTickOnceTheSquadSleepsOrDawdles) {
    planLevel(19);
    Unit& unit = placeSoldier(yard);
    const int wave = game.totalZombies;
    tick(200);
    EXPECT_THAT(game.totalZombies - wave, testing::AllOf(testing::Gt(2), testing::Lt(22)));
    EXPECT_EQ(game.zombiesLeftToKillText.tint(), green);

    // Either cause, a sleeping squad or a tick beyond 200, makes the wave grow on that tick: by 1
    // at level 19 and by 2 at level 20. Both together do not add up, but turn the number from
    // orange to red, as does a tick beyond 210.
    const struct {
        int level, tick;
        bool asleep;
        int growth;
        Colour colour;
    } cases[] = {{19, 200, true, 1, orange},
                 {19, 201, false, 1, orange},
                 {20, 201, true, 2, red},
                 {20, 210, false, 2, orange},
                 {20, 211, false, 2, red}};
    for (const auto& row : cases) {
        SCOPED_TRACE(row.tick);
        game.level = row.level;
        game.planningStageLoopTickCounter = row.tick - 1;
        game.totalZombies = 0;
        unit.fatigue = 50;
        unit.isResting = row.asleep;
        tick();
        EXPECT_EQ(game.totalZombies, row.growth);
        EXPECT_EQ(game.zombiesLeftToKillText.tint(), row.colour);
        EXPECT_EQ(shows("OUT OF TIME. THEY'RE MASSING TO ATTACK!"), row.tick > 210);
    }
}

TEST_F(Planning, ASleepingSquadIsAttackedInThirtySecondsUnlessSomeoneIsWoken) {
    planLevel(2);
    Unit& unit = placeSleeper(yard);
    tick(5);
    EXPECT_TRUE(shows("EVERYONE'S SLEEPING - THEY MAY ATTACK!"));
    EXPECT_TRUE(shows("warningBar.png"));
    openCard(unit);
    play.tap(restButton);
    tick(10);
    EXPECT_EQ(game.playSession, PlaySession::planning);
    EXPECT_FALSE(shows("warningBar.png"));

    forceUnitToRest(unit);
    tick();
    expectAttackIn(30000ms);
}

TEST_F(Planning, WakingDoesNotStopTheOutOfTimeCountdown) {
    planLevel(2);
    Unit& unit = placeSleeper(yard);
    tick(3);
    runOutOfTime();
    // Both countdowns are running by now. Waking him ends only the one for the sleeping squad.
    forceUnitToWake(unit);
    expectAttackIn(30000ms);
}

TEST_F(Planning, OfTwoCountdownsTheFirstToEndStartsTheAttackAndTheOtherIsForgotten) {
    planLevel(2);
    placeSleeper(yard);
    tick(3);
    runOutOfTime();
    game.zombiesPerTick = 0;
    // These 21 seconds are what is left of the sleepers' thirty; the ticks since that countdown
    // began have used up nine.
    expectAttackIn(21000ms);
    pause();
    // The other countdown would end about nine seconds into this wait and, if it were still alive,
    // set the paused session going again.
    play.wait(10000ms);
    EXPECT_EQ(game.playSession, PlaySession::gamePaused);
}

TEST_F(Planning, ACountdownEndsWithItsStage) {
    planLevel();
    placeSoldier(yard);
    runOutOfTime();
    advanceTo(6);
    play.wait(31000ms);
    EXPECT_EQ(game.playSession, PlaySession::planning);

    runOutOfTime();
    fightAlone();
    pause();
    play.wait(31000ms);
    EXPECT_EQ(game.playSession, PlaySession::gamePaused);
}

TEST_F(Planning, ACountdownFirstEndsWhateverThePlayerIsInTheMiddleOf) {
    // Things that may be open or held when the attack comes. The hint needs no action, because
    // level 3 opens with one.
    const std::pair<const char*, std::function<void()>> distractions[] = {
        {"a hint", [] {}},
        {"the card", [&] { tapField(lane); }},
        {"a barricade", [&] { tapField(gate); }},
        {"the settings", [&] { play.tap(settingsSpot); }},
        {"the help", [&] { play.tap(helpSpot); }},
        {"a potion", [&] { tapImage("healthPotionIcon.png"); }},
        {"a tool", [&] { play.press(newUnitSpot); }},
        {"a handle", [&] { play.press(onScreen(gate)); }},
        {"the overview", [&] { play.press(zoomButtonSpot); }},
    };
    planLevel();
    const Unit& unit = placeSoldier(lane);
    const Barricade& barricade = placeBarricade(gate);
    for (const auto& [name, begin] : distractions) {
        SCOPED_TRACE(name);
        advanceTo(3);
        runOutOfTime();
        begin();
        expectAttackIn(30000ms);
        // The finger is lifted only after the attack has begun. A held tool must not then set down
        // a second soldier.
        play.release();
        play.wait(200ms);
        EXPECT_TRUE(game.openPanels.empty());
        EXPECT_FALSE(inspect::focus().exists() || game.isZoomedOut);
        EXPECT_FALSE(shows("scorePlinth.png") || shows("newUnit.png") || shows("startAttackButton.png"));
        EXPECT_EQ(game.unit.count(), 1);
        EXPECT_EQ(barricade.handle().alpha(), 0);
        play.press(onScreen(lane));
        EXPECT_TRUE(unit.selectedUnit.hasFocus());
        play.release();
        pause();
    }
}

TEST_F(Planning, ACountdownThatEndsDuringTheTutorialWaitsForItsLastTap) {
    openMenu();
    startNewGame();
    tapImage("yesBox.png");
    placeSoldier(yard);
    runOutOfTime();
    play.wait(31000ms);
    EXPECT_EQ(game.playSession, PlaySession::planningStageTutorial);
    EXPECT_TRUE(shows("scorePlinth.png"));
    EXPECT_FALSE(shows("pauseButton.png"));

    // The limit of 100 taps keeps the test from hanging; the attack follows the last tap with no
    // return to planning.
    for (int tap = 0; tap < 100 && inSession(PlaySession::planningStageTutorial); ++tap) {
        play.wait(1000ms);
        play.tap({600, 600});
    }
    EXPECT_EQ(game.playSession, PlaySession::gameInProgress);
}

} // namespace
} // namespace standto
