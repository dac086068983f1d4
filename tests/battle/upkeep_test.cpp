/*
 * Checks the regular care of each man: stars, fatigue, learning, repairs, warnings, sleep and
 * death. Some tests call upkeep on one man, others run whole ticks. A job is recorded twice, in
 * the man and in the structure's isBeingWorkedOnBy, and several tests make sure that both records
 * are cleared, whatever ends the work.
 */
#include "battle/upkeep.h"

#include "battle/battle_test.h"
#include "state/buildings.h"
#include "state/soldiers.h"

namespace standto {
namespace {

using Upkeep = BattleTest;

TEST_F(Upkeep, FullExperienceEarnsAStarUnlessHeHasFourOrHasMasteredASkill) {
    const struct {
        int experience, stars, fixLevel, experienceAfter, starsAfter;
    } cases[] = {{99, 0, 1, 99, 0}, {100, 3, 4, 1, 4}, {105, 4, 1, 100, 4}, {105, 3, 5, 105, 3}};
    Unit& unit = game.unit[1];
    for (const auto& row : cases) {
        unit.experience = row.experience;
        unit.levelStars = row.stars;
        unit.fixLevel = row.fixLevel;
        upkeep(unit);
        EXPECT_EQ(unit.experience, row.experienceAfter);
        EXPECT_EQ(unit.levelStars, row.starsAfter);
    }
}

TEST_F(Upkeep, AWorkerTiresAndLearnsLessAsHeDoes) {
    Unit& unit = placeWorker(placeBarricade(openGround, 1));
    for (const auto& [fatigue, learned] : {std::pair{34, 2}, {35, 0}, {36, 1}, {79, 1}, {80, 0}}) {
        // Work adds 5, and what he learns is judged on the sum: from 29 he comes to 34 and still
        // learns 2.
        unit.fatigue = fatigue - 5;
        unit.experience = 0;
        upkeep(unit);
        EXPECT_EQ(unit.fatigue, fatigue);
        EXPECT_EQ(unit.experience, learned) << fatigue;
    }
    // With both skills at 5 the same work no longer tires him, so 80 stays 80.
    unit.fixLevel = unit.healthLevel = 5;
    upkeep(unit);
    EXPECT_EQ(unit.fatigue, 80);
}

TEST_F(Upkeep, AGangMendsTogetherAndIsFreedTogether) {
    Barricade& barricade = placeBarricade(openGround, 930, 1);
    const Unit& first = placeWorker(barricade);
    Unit& second = placeWorker(barricade);
    second.fixLevel = 3;
    runTicks(1);
    // The two add 80 between them in one tick. The next tick completes the wall, and both men must
    // be let go in it, not just the one whose share finished the job.
    EXPECT_EQ(barricade.health, 1010);
    EXPECT_TRUE(first.isWorking && second.isWorking);

    runTicks(1);
    EXPECT_FALSE(first.isWorking || second.isWorking || jobOf(first) || jobOf(second));
    EXPECT_EQ(barricade.isBeingWorkedOnBy, 0);
    EXPECT_EQ(barricade.icon.tint(), white);
}

TEST_F(Upkeep, ABuildingIsNeverMendedBeyondWhole) {
    farmhouse().health = 990;
    placeWorker(farmhouse());
    runTicks(1);
    EXPECT_EQ(farmhouse().health, 1000);
}

TEST_F(Upkeep, DeathExhaustionAndANewLevelEachClearBothHalvesOfAJob) {
    Structure* jobs[] = {&placeBarricade(openGround, 100),
                         &makeObstacle(1, {.position = {2500, 500}, .health = 100}), &farmhouse()};
    farmhouse().health = 100;
    for (Structure* job : jobs) {
        SCOPED_TRACE(toWord(job->objType));
        placeWorker(*job).health = 0;
        runRound();
        EXPECT_EQ(job->isBeingWorkedOnBy, 0);

        Unit& exhausted = placeWorker(*job);
        exhausted.fatigue = 99;
        runTicks(1);
        EXPECT_TRUE(exhausted.isResting);
        EXPECT_EQ(job->isBeingWorkedOnBy, 0);
        EXPECT_EQ(jobOf(exhausted), nullptr);
        removeUnit(exhausted.myNumber);

        const Unit& survivor = placeWorker(*job);
        resetUnitValues();
        EXPECT_EQ(job->isBeingWorkedOnBy, 0);
        EXPECT_EQ(jobOf(survivor), nullptr);
    }
}

TEST_F(Upkeep, AJobWhoseStructureHasGoneDoesNoHarm) {
    EnemyGoal& well = makeEnemyGoal(2);
    well.health = 100;
    Unit& atWork = placeWorker(well);
    Unit& onHisWay = placeUnarmed(openGround);
    assignJob(onHisWay, well);
    sendTo(onHisWay, openGround + Vec2{0, 100});
    placeWorker(well); // the only one whom the well knows of
    // Removal can release only the man the well remembers. The other two keep a job that no longer
    // exists, one at work and one still walking, and each must get rid of it later.
    removeEnemyGoal(2);

    runRound();
    EXPECT_TRUE(isIdle(onHisWay));
    EXPECT_FALSE(onHisWay.isWorking);
    forceUnitToRest(atWork);
    EXPECT_EQ(atWork.workingOnEnemyGoalID, 0);
}

TEST_F(Upkeep, EachWarningIsRaisedOnceAsItsLineIsCrossed) {
    const struct {
        int Unit::*value;
        int safe, worrying;
        const char* icon;
    } warnings[] = {
        {&Unit::health, 50, 49, "warningHealth.png"},
        {&Unit::ammoCount, 6, 5, "warningAmmo.png"},
        {&Unit::fatigue, 75, 76, "warningSleep.png"},
    };
    Unit& unit = placeSoldier(mapCentre + Vec2{250, 0});
    for (const auto& [value, safe, worrying, icon] : warnings) {
        for (const auto& [level, isRaised] : {std::pair{safe, false}, {worrying, true}, {worrying, false}}) {
            // Cleared so that shows() can find only a warning raised by this call; the second time
            // at the same level there must be none.
            game.temporaryInfoItems.removeAll();
            unit.*value = level;
            upkeep(unit);
            EXPECT_EQ(shows(icon), isRaised) << icon << ' ' << level;
        }
    }
}

TEST_F(Upkeep, AnExhaustedManFinishesHisWalkBeforeHeDrops) {
    Unit& unit = placeSoldier(openGround);
    sendTo(unit, openGround + Vec2{260, 0});
    unit.fatigue = 120;
    runTicks(1);
    // The 260 pixels take two seconds, so he is still walking at this tick and has arrived by the
    // next.
    EXPECT_FALSE(unit.isResting);
    EXPECT_EQ(unit.fatigue, 100);
    runTicks(1);
    EXPECT_TRUE(unit.isResting);
}

TEST_F(Upkeep, SleepersRecoverEverySixthTickAndWakeAtTheNextThatFindsThemFresh) {
    Unit& outside = placeSleeper(openGround);
    Unit& inBed = placeSleeper(mapCentre);
    outside.healthLevel = inBed.healthLevel = 3;
    outside.fatigue = 2;
    inBed.isNappingInABed = true;
    runTicks(5);
    EXPECT_EQ(inBed.fatigue, 90);
    runTicks(1);
    // Sleep takes effect on every sixth tick: in bed 90 falls by 8, and outside 2 stops at 0.
    // Being fresh is noticed only on the next such tick, the twelfth, so he sleeps through the
    // five between.
    EXPECT_EQ(inBed.fatigue, 82);
    EXPECT_EQ(outside.fatigue, 0);

    runTicks(5);
    EXPECT_TRUE(outside.isResting);
    runTicks(1);
    EXPECT_FALSE(outside.isResting);
    EXPECT_TRUE(heard("awake.mp3"));
}

TEST_F(Upkeep, ADeadManIsTakenAwayOnceAndASharpShooterLingers) {
    Unit& rifleman = placeSoldier(mapCentre + Vec2{250, 0});
    Unit& sharpShooter = placeSoldier(openGround);
    sharpShooter.isSharpShooter = true;
    for (Unit* unit : {&rifleman, &rifleman, &sharpShooter}) {
        unit->health = 0;
        upkeep(*unit);
    }
    play.wait(250ms);
    // Three men were alive. The rifleman's second upkeep must not count him twice, and the dead
    // sharpshooter still counts until he is taken away later.
    EXPECT_EQ(game.stillLivingUnits, 2);
    EXPECT_TRUE(shows("britDieFrames.png"));
    EXPECT_TRUE(sharpShooter.isDead);
    play.wait(800ms);
    EXPECT_EQ(game.stillLivingUnits, 1);
    EXPECT_EQ(game.unit.count(), 1);
}

} // namespace
} // namespace standto
