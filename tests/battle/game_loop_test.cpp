#include "battle/battle_test.h"
#include "state/buildings.h"
#include "state/zombies.h"

namespace standto {
namespace {

using BattleTick = BattleTest;

TEST_F(BattleTick, ZombiesComeOnTheLastTickOfEachSpawnCycle) {
    game.zombiesPerTick = 2;
    for (int expected : {0, 0, 2, 2, 2, 4}) {
        runTicks(1);
        EXPECT_EQ(game.zombie.count(), expected) << "tick " << game.currentTick;
    }
}

TEST_F(BattleTick, TheSpawnGateCountsNumbersAndNotTheLiving) {
    game.zombiesPerTick = game.zombieSpawnRate = 1;
    for (int i = 0; i < maximumZombiesAlive; ++i) makeZombie(Edge::top, ObjType::normalZombie);
    for (int number = 1; number < maximumZombiesAlive - 1; ++number) removeZombie(number);
    runTicks(1);
    EXPECT_EQ(game.zombie.count(), 2);

    removeZombie(maximumZombiesAlive);
    runTicks(1);
    EXPECT_EQ(game.zombie.highest(), maximumZombiesAlive);
}

TEST_F(BattleTick, MarkersAreSweptAsTheSeventhTickBegins) {
    const Object marker = game.temporaryInfoItems.add(group());
    runTicks(6);
    EXPECT_TRUE(marker.exists());
    runTicks(1);
    EXPECT_FALSE(marker.exists());
}

TEST_F(BattleTick, WhenAWellFallsItsZombiesTurnOnTheFarmhouseHaltedOrNot) {
    EnemyGoal& well = makeEnemyGoal(2);
    const Vec2 site = well.position();
    placeBarricade(openGround);
    Zombie& halted = placeZombie(openGround);
    Zombie& walking = placeZombie({1472, 300});
    halted.goalChoice = walking.goalChoice = 2;
    walkZombieTo(walking, site);
    well.health = 0;

    runTicks(1);
    EXPECT_EQ(game.enemyGoal.find(2), nullptr);
    EXPECT_EQ(game.damagedBuildingDebris[2].position(), site);
    EXPECT_TRUE(heard("crash.wav"));
    const double turnedAt = walking.position().x;
    play.wait(1000ms);
    EXPECT_LT(walking.position().x, turnedAt);
    EXPECT_LT(halted.position().x, openGround.x - 50);
    EXPECT_TRUE(halted.isHalted);
}

TEST_F(BattleTick, AFallenObstacleLeavesRubbleAndAFallenBarricadeNone) {
    makeObstacle(1, {.position = {500, 500}, .health = 0});
    placeBarricade({700, 500}, 0);
    runRound();
    play.wait(1100ms);
    EXPECT_EQ(game.obstacle.count() + game.barricade.count(), 0);
    EXPECT_GT(game.damagedBuildingDebris.count(), 1);
    EXPECT_EQ(game.damagedBuildingDebris[game.damagedBuildingDebris.highest()].position(), (Vec2{500, 500}));
}

TEST_F(BattleTick, WearShowsOnlyBelowNineteenTwentieths) {
    Barricade& scratched = placeBarricade({500, 500});
    Barricade& worn = placeBarricade({700, 500});
    scratched.health = 475;
    worn.health = 470;
    runRound();
    EXPECT_EQ(scratched.sprite.tint(), white);
    EXPECT_EQ(worn.sprite.tint(), grey(0.94));
}

TEST_F(BattleTick, AFatZombieIsHeardOnlyWhileItWalks) {
    placeZombie(openGround, ObjType::fatZombie);
    runRound();
    EXPECT_TRUE(heard("placeObject.aiff"));
    placeBarricade(game.zombie[1].position());
    runRound();
    EXPECT_FALSE(heard("placeObject.aiff"));
}

} // namespace
} // namespace standto
