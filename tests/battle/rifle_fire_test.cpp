/*
 * Checks rifle fire from the sighting of a target to the zombie's death. Some tests call the hit
 * or the shot directly; others place men and zombies and let a round run, so that contacts fill
 * inMyAttackArea and the men fire by themselves. Ammunition, fatigue, experience and sounds then
 * tell what was fired and what it did.
 */
#include "battle/rifle_fire.h"

#include "battle/battle_test.h"
#include "state/zombies.h"

namespace standto {
namespace {

using RifleFire = BattleTest;

constexpr Vec2 inRange = openGround + Vec2{300, 0};

int shotsFiredBy(const Unit& unit) {
    return unitStartingAmmo - unit.ammoCount;
}

TEST_F(RifleFire, SkillDecidesHowOftenAndHowHardHeHits) {
    const struct {
        int fireLevel, bonus;
        double hitRate;
        int damage;
    } cases[] = {{1, 0, 26 / 61.0, 15}, {2, 0, 51 / 61.0, 25}, {3, 0, 1, 40},
                 {4, 0, 1, 55},         {5, 0, 1, 70},         {1, 40, 1, 15}};
    constexpr int shots = 400;
    Unit& unit = placeSoldier(openGround);
    Zombie& zombie = placeStanding(inRange, 0);
    for (const auto& [fireLevel, bonus, hitRate, damage] : cases) {
        SCOPED_TRACE(fireLevel);
        unit.fireLevel = fireLevel;
        zombie.health = 100'000;
        game.totalexperiencePointsThisLevel = 0;
        for (int shot = 0; shot < shots; ++shot) calculateUnitFireHit(zombie, unit, bonus);

        // Each hit earns 5 points, so the points give the number of hits, about 170 of 400 at
        // level 1. Even 400 hits of 70 take only 28,000 health, so the zombie outlasts every row.
        const int hits = game.totalexperiencePointsThisLevel / 5;
        EXPECT_NEAR(hits, hitRate * shots, hitRate == 1 ? 0 : 30);
        EXPECT_EQ(zombie.health, 100'000 - hits * damage);
        EXPECT_EQ(unit.experience, 100);
    }
}

TEST_F(RifleFire, AShotCostsARoundAndFatigueAndHeReloadsByHisSkill) {
    Unit& unit = placeSoldier({500, 500});
    const Zombie& zombie = placeStanding({500, 1000}, 100);
    game.timeOfDayFatigue = 3;
    unit.isSharpShooter = true; // so that the ticks give him no shots of their own
    for (const auto& [fireLevel, reload] : {std::pair{1, 2000ms}, {3, 1500ms}, {5, 1000ms}}) {
        unit.fireLevel = fireLevel;
        unitShootsZombieFX(zombie, unit);
        EXPECT_EQ(unit.sprite.sequence(), "fireDown");
        // He must still be reloading 50 ms before his time is up and be done 50 ms after it.
        play.wait(reload - 50ms);
        EXPECT_TRUE(unit.isReloading);
        EXPECT_EQ(unit.currentAction, Action::wait2);
        play.wait(100ms);
        EXPECT_FALSE(unit.isReloading);
    }
    EXPECT_EQ(shotsFiredBy(unit), 3);
    // Fatigue starts at 1 and each of the three shots adds 8, which makes 25.
    EXPECT_EQ(unit.fatigue, 1 + 3 * 8);
}

TEST_F(RifleFire, OnlyASoldierWithNothingElseToDoFires) {
    const Unit& ready = placeSoldier(openGround);
    const Unit& unarmed = placeUnarmed(openGround);
    std::vector<const Unit*> busy;
    for (bool Unit::*flag :
         std::initializer_list<bool Unit::*>{&Unit::isReloading, &Unit::isWorking, &Unit::isInMelee,
                                             &Unit::isResting, &Unit::isMoving, &Unit::isSharpShooter}) {
        Unit& unit = placeSoldier(openGround);
        unit.*flag = true;
        // These pointers are kept while more men are placed, so adding a unit must not move the
        // others in memory.
        busy.push_back(&unit);
    }
    placeStanding(inRange, 1000);
    runRound();
    EXPECT_EQ(shotsFiredBy(ready), 1);
    EXPECT_EQ(unarmed.fatigue, 1);
    for (const Unit* unit : busy) EXPECT_EQ(shotsFiredBy(*unit), 0) << unit->myNumber;
}

TEST_F(RifleFire, HeSeesFarAheadAndLittleBehindAndForgetsHisTargetsWhenHeMoves) {
    Unit& unit = placeSoldier({2200, 1536});
    // At 530 ahead this one is seen; the one at 545 is too far, and 120 behind him is already out
    // of sight.
    const Zombie& ahead = placeStanding({2730, 1536}, 1000);
    placeStanding({2745, 1536}, 1000);
    placeStanding({2080, 1536}, 1000);
    touchOff();
    EXPECT_THAT(unit.inMyAttackArea, testing::ElementsAre(ZombieRef(ahead)));

    runTicks(1);
    sendTo(unit, {2202, 1536});
    runRound();
    EXPECT_EQ(shotsFiredBy(unit), 0);
}

TEST_F(RifleFire, HeDoesNotShootAcrossTheFieldAtANewcomerWithADeadZombiesNumber) {
    const Unit& unit = placeSoldier(openGround);
    placeStanding(inRange, 1000);
    touchOff();
    removeZombie(1);
    // The newcomer gets number 1 again, so a remembered target must be told apart by more than its
    // number.
    ASSERT_EQ(placeStanding({200, 200}, 1000).myNumber, 1);
    runRound();
    EXPECT_EQ(shotsFiredBy(unit), 0);
    EXPECT_TRUE(unit.inMyAttackArea.empty());
}

TEST_F(RifleFire, AZombieKilledSeveralTimesOverIsCountedOnceAndItsSuccessorLives) {
    Unit& unit = placeUnarmed(openGround);
    Zombie& zombie = placeStanding(inRange, 10);
    play.wait(1400ms);
    calculateUnitFireHit(zombie, unit, 40);
    runTicks(1);
    calculateUnitFireHit(zombie, unit, 40);
    play.wait(150ms);
    ASSERT_EQ(game.zombie.count(), 0);

    placeStanding(inRange, 10);
    // Long enough for a removal left over from the second killing to strike, which must not take
    // the newcomer who has the same place in the list.
    play.wait(1500ms);
    EXPECT_EQ(game.zombie.count(), 1);
    EXPECT_EQ(game.zombiesKilled, 1);
    EXPECT_EQ(game.zombiesLeftToKillText.words(), "999 ");
}

TEST_F(RifleFire, FatZombiesShotWithinASecondBurstOnceButOneThatDiesOfItsWoundsAlwaysDoes) {
    const auto shootFatZombieAt = [this](Vec2 at) {
        calculateUnitFireHit(placeStanding(at, 1, ObjType::fatZombie), game.unit[1], 40);
        play.wait(250ms);
        return heard("boom.mp3");
    };
    EXPECT_TRUE(shootFatZombieAt({500, 500}));
    EXPECT_FALSE(shootFatZombieAt({2500, 500}));

    placeStanding({2500, 2500}, 0, ObjType::fatZombie);
    runTicks(1);
    play.wait(300ms);
    // This death and the one from wounds fall within a second, yet a boom is heard now and another
    // 500 ms later, so neither silences the other.
    EXPECT_TRUE(shootFatZombieAt({500, 500}));
    play.wait(500ms);
    EXPECT_TRUE(heard("boom.mp3"));
    EXPECT_EQ(game.zombiesKilled, 4);
}

} // namespace
} // namespace standto
