#include "battle/battle_test.h"
#include "state/battlefield.h"
#include "state/buildings.h"
#include "state/zombies.h"

namespace standto {
namespace {

using enum ObjType;
using Contacts = BattleTest;

TEST_F(Contacts, AZombieThatReachesABuildingIsSpentOnItAndNotCounted) {
    const struct {
        ObjType kind;
        int level, before, after;
    } cases[] = {
        {normalZombie, 1, 1000, 967}, {leaperZombie, 1, 1000, 800}, {fatZombie, 1, 1000, 500},
        {fatZombie, 13, 1000, 250},   {normalZombie, 1, 20, 0},
    };
    for (const auto& [kind, level, before, after] : cases) {
        game.level = level;
        farmhouse().health = before;
        placeZombie(farmhouse().position() + Vec2{70, 0}, kind);
        play.wait(250ms);
        EXPECT_EQ(farmhouse().health, after) << toWord(kind);
        EXPECT_EQ(game.zombie.count(), 0);
    }
    EXPECT_EQ(game.zombiesKilled, 0);
}

TEST_F(Contacts, EachBlowOnABuildingLeavesTheViewThreeUnitsOff) {
    const Vec2 before = onScreen(mapCentre);
    placeZombie(farmhouse().position());
    play.wait(250ms);
    EXPECT_EQ(onScreen(mapCentre), before - Vec2(3, 3));
}

TEST_F(Contacts, AZombieTramplesTheRowOfTilesThatItWalksAlong) {
    const int bodies = inspect::live().bodies;
    placeZombie({2000, 1536}, fatZombie);
    play.wait(6500ms);
    EXPECT_EQ(intactDefenceTiles(), 165 - 7);
    EXPECT_EQ(inspect::live().bodies, bodies - 7);
}

TEST_F(Contacts, ASleeperIsKilledOutrightAndTheZombieWalksOnAfterASecond) {
    const UnitRef sleeper = placeSleeper(openGround);
    const Zombie& zombie = placeZombie(openGround);
    play.wait(900ms);
    EXPECT_EQ(find(sleeper)->health, 0);
    EXPECT_THAT(zombie.position(), IsWithin(5, openGround));

    runRound();
    EXPECT_EQ(find(sleeper), nullptr);
    EXPECT_LT(zombie.position().x, openGround.x - 50);
    EXPECT_EQ(zombie.currentAction, Action::run);
}

TEST_F(Contacts, AZombieThatFinishesFeedingInAPauseWaitsForTheResume) {
    pause();
    placeSleeper(openGround);
    const Zombie& zombie = placeZombie(openGround);
    play.wait(3000ms);
    EXPECT_THAT(zombie.position(), IsWithin(5, openGround));

    fight();
    play.wait(1000ms);
    EXPECT_LT(zombie.position().x, openGround.x - 50);
}

class Leaps : public BattleTest {
protected:
    Zombie& crouch(Vec2 at, int goal = 1) {
        placeBarricade(at);
        Zombie& leaper = placeZombie(at, leaperZombie);
        leaper.goalChoice = goal;
        touchOff();
        return leaper;
    }
};

TEST_F(Leaps, ALeaperCrouchesFliesAndLandsOnceHoweverMuchItTouched) {
    const Unit& soldier = placeUnarmed(openGround);
    const Zombie& leaper = crouch(openGround);
    play.wait(2400ms);
    EXPECT_EQ(leaper.currentAction, Action::prepareJump);
    EXPECT_THAT(leaper.position(), IsWithin(5, openGround));
    EXPECT_FALSE(soldier.isInMelee);

    play.wait(1400ms);
    EXPECT_EQ(game.zombie.count(), 0);
    EXPECT_TRUE(heard("screechywail.mp3"));
    EXPECT_EQ(farmhouse().health, 1000);

    play.wait(3000ms);
    EXPECT_EQ(farmhouse().health, 800);
    EXPECT_TRUE(shows("damageHole.png"));
    EXPECT_FALSE(shows("leaperZombieFrames.png"));
    EXPECT_EQ(game.zombiesKilled, 0);
}

TEST_F(Leaps, AWellThatFallsInTheCrouchIsSwappedForTheFarmhouseAndInTheFlightForNothing) {
    makeEnemyGoal(2);
    makeEnemyGoal(3);
    crouch({2500, 1000}, 2);
    crouch({2500, 2000}, 3);
    removeEnemyGoal(2);
    play.wait(3000ms);
    removeEnemyGoal(3);
    play.wait(1500ms);
    EXPECT_EQ(farmhouse().health, 800);
    EXPECT_FALSE(shows("leaperZombieFrames.png"));
}

TEST_F(Leaps, ALeaperKilledInItsCrouchDoesNotSendItsSuccessorFlying) {
    removeZombie(crouch(openGround).myNumber);
    const ZombieRef successor = placeStanding({500, 500}, 100, leaperZombie);
    play.wait(5000ms);
    EXPECT_NE(find(successor), nullptr);
    EXPECT_EQ(farmhouse().health, 1000);
}

TEST_F(Leaps, TheWinEndsALeapInTheAirButNotOneInItsCrouch) {
    crouch({2500, 1000});
    play.wait(1500ms);
    crouch({2500, 2000});
    game.totalZombies = 0;
    runTicks(1);
    ASSERT_EQ(game.playSession, PlaySession::won);
    play.wait(4000ms);
    EXPECT_EQ(farmhouse().health, 800);
}

} // namespace
} // namespace standto
