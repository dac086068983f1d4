/*
 * Checks the start menu on a first run, after a new game is declined and after one is accepted.
 * Quitting and declining leave the saves on the disk, while accepting erases them and brings back
 * the starting values, with the potions and their price kept.
 */
#include "flow/flow_test.h"
#include "state/handlers.h"

namespace standto {
namespace {

using namespace testing;

using StartMenu = FlowTest;

TEST_F(StartMenu, OnAFirstRunFollowsTheTwoNoticesWithADeadLoadButtonAndAFreshLeaderboard) {
    EXPECT_THAT(loopVolumes(), areAt(0, 0, 0));
    tapImage("bestWithHeadphones.jpg");
    EXPECT_TRUE(heard("studioJingle.mp3"));
    tapImage("studioLogo.png");
    EXPECT_TRUE(heard("ambientMusic1.mp3"));
    EXPECT_THAT(loopVolumes(), areAt(0.6, 0, 0));

    play.wait(1500ms);
    // With no save the button is there but dead: red, and silent when tapped.
    const Object load = shownImage("startMenuLoad.png");
    EXPECT_EQ(load.tint(), red);
    EXPECT_EQ(load.scale(), (Vec2{0.7, 0.6}));
    EXPECT_NEAR(shownImage("startMenuStart.png").scale().x, 0.8, 0.01);
    tapImage("startMenuLoad.png");
    // The calls of heard() above took the earlier sounds off the list, so an empty one means that
    // this tap started nothing.
    EXPECT_THAT(inspect::takeSoundsStarted(), IsEmpty());

    const Table board = fileTable("bestScores.score");
    std::vector<int> values;
    for (const Table& entry : board["scores"]) values.push_back(entry["value"]);
    EXPECT_THAT(values, ElementsAre(500, 400, 300, 200, 100));
}

TEST_F(StartMenu, SayingNoKeepsTheSavesAndPutsTheBackdropBehindTheBattlefield) {
    planLevel();
    placeSoldier({1700, 1500});
    // Starting the attack makes the save that is loaded further down, as nothing here saves by
    // hand.
    fightAlone();
    EXPECT_FALSE(shows("Game saved!")) << "level 1 saves in silence";
    pause();
    chooseSetting(quitSetting);

    tapImage("startMenuStart.png");
    tapImage("newGameConfirmButtonsNo.png");
    tapImage("startMenuLoad.png");
    tapImage("playerSaveButton.png");
    tapOnToPlanning();

    // Images are listed from the back, so the first lies behind all the others.
    EXPECT_EQ(inspect::images().front().object, game.backScreenForTablets);
    EXPECT_EQ(game.unit.count(), 1);
    EXPECT_FALSE(shows("Do you want a quick tutorial?"));
}

TEST_F(StartMenu, ANewGameErasesTheSavesAndInheritsOnlyThePotions) {
    planLevel(9);
    placeSoldier({1700, 1500});
    game.score = game.money = 7;
    game.maximumSupplyOfAmmo = 0;
    game.healthPotions = 4;
    game.healthPotionPrice = 2600;
    game.playerPerformanceData = {PerformanceGrade::b};
    saveGame();
    autoSaveGame();
    chooseSetting(quitSetting);
    startNewGame();

    // The debris files of both slots stay, but without the other files they make no save that can
    // be loaded.
    EXPECT_THAT(allFiles(), UnorderedElementsAre(Key("bestScores.score"), Key("debrisSaveData.json"),
                                                 Key("debrisAutoSaveData.json")));
    EXPECT_THAT((std::array{game.level, game.score, game.money, game.maximumSupplyOfAmmo}),
                ElementsAre(1, 0, 3000, 100));
    EXPECT_THAT((std::array{game.unit.count(), game.obstacle.count(), game.enemyGoal.count()}),
                ElementsAre(0, 22, 1));
    EXPECT_THAT(game.playerPerformanceData, IsEmpty());
    EXPECT_EQ(game.healthPotions, 4);
    EXPECT_EQ(game.healthPotionPrice, 2600);
}

} // namespace
} // namespace standto
