#include "battle/battle_test.h"
#include "battle/jobs.h"
#include "state/handlers.h"
#include "state/soldiers.h"
#include "state/zombies.h"

namespace standto {
namespace {

class Melee : public BattleTest {
protected:
    // One that outlasts any test, locked with whoever stands there.
    Zombie& setUpon(Vec2 at) {
        Zombie& zombie = placeZombie(at);
        zombie.health = 1000;
        touchOff();
        return zombie;
    }

    bool walksOn(const Zombie& zombie) {
        const Vec2 from = zombie.position();
        play.wait(200ms);
        return !zombie.isHalted && getDistance(from, zombie.position()) > 10;
    }
};

TEST_F(Melee, ARoundCostsBothSidesByHisSkillsAndTheLight) {
    const struct {
        int healthLevel, meleeLevel, lightFatigue, wound, blow, fatigue;
    } rounds[] = {{1, 1, 0, 27, 10, 10}, {5, 5, 0, 3, 50, 2}, {4, 2, 3, 17, 20, 11}};
    for (const auto& round : rounds) {
        Unit& unit = placeSoldier(openGround);
        unit.healthLevel = round.healthLevel;
        unit.meleeLevel = round.meleeLevel;
        game.timeOfDayFatigue = round.lightFatigue;
        const Zombie& zombie = setUpon(openGround);
        runRound();
        EXPECT_EQ(unit.health, 100 - round.wound);
        EXPECT_EQ(zombie.health, 1000 - round.blow);
        EXPECT_EQ(unit.fatigue, 1 + round.fatigue);
        EXPECT_EQ(unit.experience, 15);
        EXPECT_EQ(unit.ammoCount, unitStartingAmmo);
        removeZombie(zombie.myNumber);
        removeUnit(unit.myNumber);
    }
    EXPECT_EQ(game.totalexperiencePointsThisLevel, 15);
}

TEST_F(Melee, AZombieStrikesAllThatItTouchesAndFreesEveryoneWhenItBreaksThrough) {
    const Unit& first = placeUnarmed(openGround + Vec2{0, -20});
    const Unit& second = placeUnarmed(openGround + Vec2{0, 20});
    const Barricade& barricade = placeBarricade(openGround);
    const Obstacle& obstacle = makeObstacle(1, {.position = openGround, .health = 500});
    const Zombie& zombie = setUpon(openGround);
    runRound();
    EXPECT_EQ(barricade.health, 467);
    EXPECT_EQ(obstacle.health, 467);
    EXPECT_EQ(first.health + second.health, 173) << "only one of them is its partner";
    ASSERT_TRUE(first.isInMelee && second.isInMelee);

    removeObstacle(1);
    runRound();
    EXPECT_EQ(barricade.health, 467);
    EXPECT_FALSE(first.isInMelee || second.isInMelee);
    EXPECT_TRUE(walksOn(zombie));
}

TEST_F(Melee, EveryOrderThatWalksHimAwaySendsAllHisAttackersOn) {
    const std::pair<const char*, void (*)(Unit&)> orders[] = {
        {"move",
         [](Unit& unit) {
             sendTo(unit, {2900, 1500});
         }},
        {"repair", [](Unit& unit) { positionUnitByTask(farmhouse(), unit); }},
        {"emergency repair",
         [](Unit& unit) {
             positionUnitByEmergencyTask({2900, 1500}, unit);
         }},
        {"muster", [](Unit&) { musterTheTroops(); }},
    };
    for (const auto& [name, order] : orders) {
        SCOPED_TRACE(name);
        Unit& unit = placeUnarmed(openGround);
        const Zombie& first = setUpon(openGround);
        const Zombie& second = setUpon(openGround);
        order(unit);
        EXPECT_FALSE(unit.isInMelee);
        EXPECT_EQ(unit.currentAction, Action::run);
        EXPECT_FALSE(first.isInMeleeWith || second.isInMeleeWith);
        EXPECT_TRUE(walksOn(first) && walksOn(second));
        for (int number : {1, 2}) removeZombie(number);
        removeUnit(unit.myNumber);
    }
}

TEST_F(Melee, AZombieSentOnAsSoonAsItIsLockedTakesItsIconAlong) {
    Unit& unit = placeUnarmed(openGround);
    const Zombie& zombie = placeZombie(openGround + Vec2{-40, 0});
    while (!unit.isInMelee && now() < 60s) play.wait(stepLength);
    sendTo(unit, openGround + Vec2{300, 0});
    play.wait(2000ms);
    EXPECT_THAT(zombie.icon.position(), IsWithin(25, zombie.position()));
}

TEST_F(Melee, AZombieSentOnInAPauseWaitsForTheResume) {
    Unit& unit = placeUnarmed(openGround);
    const Zombie& zombie = setUpon(openGround);
    pause();
    play.wait(100ms);
    sendTo(unit, {2900, 1500});
    EXPECT_FALSE(walksOn(zombie));
    fight();
    EXPECT_TRUE(walksOn(zombie));
}

TEST_F(Melee, AZombieThatTurnsToASleeperLetsGoOfTheManThatItHadLocked) {
    const Unit& unit = placeUnarmed(openGround);
    const Zombie& zombie = setUpon(openGround);
    play.wait(1000ms);
    placeSleeper(openGround);
    runRound();
    EXPECT_TRUE(walksOn(zombie));
    EXPECT_FALSE(unit.isInMelee);
}

// The next tick lets go of a zombie that has lost its partner to a sleeper, but does not set it walking, and
// the jolt of its lock has taken its icon off the walk.
TEST_F(Melee, AZombieThatTurnsToASleeperTakesItsIconAlongWhenItWalksOn) {
    const struct {
        const char* when;
        Millis sinceTick, fightFirst;
        bool isPausedMeanwhile;
    } cases[] = {{"in the step of the lock", 700ms, 0ms, false},
                 {"a tick after the lock", 700ms, 1500ms, false},
                 {"in the step of the lock, with a pause before it walks on", 700ms, 0ms, true},
                 {"its meal over before the tick, which leaves it waiting for a pause", 0ms, 0ms, true}};
    for (const auto& [when, sinceTick, fightFirst, isPausedMeanwhile] : cases) {
        SCOPED_TRACE(when);
        runTicks(1);
        play.wait(sinceTick);
        const Unit& unit = placeUnarmed(openGround);
        const Zombie& zombie = placeZombie(openGround);
        play.wait(fightFirst);
        placeSleeper(openGround);
        touchOff();
        ASSERT_TRUE(unit.isInMelee);

        runTicks(1);
        ASSERT_FALSE(zombie.isHalted || unit.isInMelee);
        if (isPausedMeanwhile) {
            pause();
            fight();
        }
        play.wait(2000ms);
        EXPECT_LT(zombie.position().x, openGround.x - 100);
        EXPECT_THAT(zombie.icon.position(), IsWithin(25, zombie.position()));
        removeZombie(zombie.myNumber);
    }
}

TEST_F(Melee, HisDeathSendsHisAttackersOn) {
    Unit& unit = placeUnarmed(openGround);
    const Zombie& first = setUpon(openGround);
    const Zombie& last = setUpon(openGround);
    unit.health = 0;
    runTicks(1);
    EXPECT_TRUE(walksOn(last));
    runRound();
    EXPECT_TRUE(walksOn(first));
}

TEST_F(Melee, AZombieBeatenToDeathIsCountedAndHeFiresAgain) {
    const Unit& unit = placeSoldier(openGround);
    setUpon(openGround).health = 10;
    placeStanding(openGround + Vec2{200, 0}, 1000);
    runRound();
    runRound();
    EXPECT_EQ(game.zombiesKilled, 1);
    EXPECT_EQ(unit.ammoCount, unitStartingAmmo);
    runRound();
    EXPECT_EQ(unit.ammoCount, unitStartingAmmo - 1);
}

} // namespace
} // namespace standto
