/*
 * Checks how men walk and how builders are chosen and posted, with time moved on by play.wait.
 * sendTo walks a man at 130 pixels a second, so the waits follow from the distances. The Walks
 * tests follow a man through hops, reroutes, arrival and the way to bed; the Jobs tests look at
 * who is picked and where his cursor, selectedUnit, is put. The fixture brings man 1, so the first
 * man placed is number 2.
 */
#include "battle/movement.h"

#include <set>

#include "battle/battle_test.h"
#include "battle/jobs.h"
#include "state/handlers.h"
#include "state/soldiers.h"

namespace standto {
namespace {

using Walks = BattleTest;

// He is 130 pixels along when the order changes, which leaves 260 pixels straight down, or 2000
// ms. The checks at 1950 and 2050 ms bracket that arrival. The {0, 0} and 1 ms passed on must not
// count: the place comes from the cursor and the time from the distance.
TEST_F(Walks, ARerouteGoesToHisCursorAtHisSpeedWithAllHisParts) {
    Unit& unit = placeSoldier(openGround);
    sendTo(unit, openGround + Vec2{195, 0});
    play.wait(1000ms);
    const Vec2 destination = openGround + Vec2{130, 260};
    unit.selectedUnit.at(destination);
    movingTheUnitGFX(unit, {0, 0}, 1ms);
    play.wait(1950ms);
    EXPECT_TRUE(unit.isMoving);

    play.wait(100ms);
    EXPECT_FALSE(unit.isMoving);
    EXPECT_TRUE(isIdle(unit));
    for (Object part : {unit.sprite, unit.info, unit.attackArea, unit.meleeRange, unit.icon, unit.debug}) {
        EXPECT_THAT(part.position(), IsAt(destination));
    }
    EXPECT_THAT(unit.shadow.position(), IsAt(destination + Vec2{20, 15}));
    EXPECT_THAT(unit.sharpShooterIcon.position(), IsAt(destination + Vec2{0, 55}));
}

TEST_F(Walks, OnArrivalAWorkerFacesHisJobAndAMusteredManFacesOutward) {
    Unit& worker = placeSoldier(openGround);
    assignJob(worker, placeBarricade(openGround + Vec2{100, -100}, 1));
    sendTo(worker, openGround + Vec2{100, 0});
    // He walks to the right, so facing left at the end shows that arrival itself turns him.
    Unit& mustered = placeSoldier({1000, 1536});
    mustered.isMustered = true;
    sendTo(mustered, {1100, 1536});
    play.wait(1000ms);
    EXPECT_TRUE(worker.isWorking);
    EXPECT_EQ(worker.sprite.sequence(), "fixUp");
    EXPECT_EQ(mustered.facing, Facing::left);
    EXPECT_FALSE(mustered.isMustered);
}

TEST_F(Walks, HeHopsAWallWithoutBreakingStrideButOnlyInAnAttack) {
    placeBarricade(openGround + Vec2{100, 0});
    for (const auto& [session, hops] :
         {std::pair{PlaySession::gameInProgress, true}, {PlaySession::planning, false}}) {
        game.playSession = session;
        Unit& unit = placeSoldier(openGround);
        sendTo(unit, openGround + Vec2{390, 0});
        // After 500 ms he is 65 pixels along, at the wall's near side. A second later he must be
        // at 195 whether he hopped or not, so a hop may cost no time.
        play.wait(500ms);
        EXPECT_EQ(unit.sprite.sequence(), hops ? "hopRight" : "runRight");
        EXPECT_EQ(unit.sprite.parent(), hops ? game.jumpingUnitGroup : game.spriteGroup);
        play.wait(1000ms);
        EXPECT_EQ(unit.sprite.sequence(), "runRight");
        EXPECT_EQ(unit.sprite.parent(), game.spriteGroup);
        EXPECT_THAT(unit.position(), IsAt(openGround + Vec2{195, 0}));
    }
}

TEST_F(Walks, OneWhoIsSetToWorkOnHisWayThereStillRunsOnFromAHop) {
    placeBarricade(openGround + Vec2{100, 0});
    Unit& unit = placeSoldier(openGround);
    sendTo(unit, openGround + Vec2{390, 0});
    unit.isWorking = true; // as an upgrade of his barricade does
    play.wait(1600ms);
    EXPECT_EQ(unit.currentAction, Action::run);
}

TEST_F(Walks, AManWhoHasGoneNeitherLandsNorArrivesInHisSuccessorsPlace) {
    placeBarricade(openGround + Vec2{60, 0});
    sendTo(placeSoldier(openGround), openGround + Vec2{130, 0});
    play.wait(200ms);
    // Hop and walk are both unfinished, 26 of 130 pixels done. The later wait runs past 1000 ms,
    // when he would have arrived, so a landing or arrival that found its man by number alone would
    // rouse the sleeper who took his place.
    ASSERT_EQ(game.unit[2].currentAction, Action::hop);
    removeUnit(2);
    const Unit& successor = placeSleeper({500, 500});
    play.wait(1200ms);
    EXPECT_EQ(successor.currentAction, Action::rest);
}

TEST_F(Walks, AWalkToBedEndsInSleepAndWakingWalksHimOutInTwoSeconds) {
    Unit& unit = placeSoldier(mapCentre + Vec2{100, 0});
    unit.fatigue = 90;
    sendTo(unit, mapCentre);
    unit.isHeadingForANap = true;
    play.wait(1000ms);
    EXPECT_TRUE(unit.isResting && unit.isNappingInABed && !unit.isHeadingForANap);

    // Waking him in a pause must not move him yet; his two seconds count from fight().
    pause();
    forceUnitToWake(unit);
    play.wait(1000ms);
    EXPECT_EQ(unit.position(), mapCentre);
    fight();
    play.wait(2050ms);
    EXPECT_FALSE(unit.isMoving || unit.isResting || unit.isNappingInABed);
    EXPECT_THAT(getDistance(unit.position(), farmhouse().position()), IsBetween(200, 255));
}

TEST_F(Walks, AWalkToBedThatIsCutShortLeavesHimFreeForWork) {
    const std::pair<const char*, void (*)(Unit&)> interruptions[] = {
        {"halt", haltUnit},
        {"new order",
         [](Unit& unit) {
             sendTo(unit, unit.position() + Vec2{0, 10});
         }},
        {"zombie", [](Unit& unit) { placeStanding(unit.position(), 1000); }},
    };
    for (const auto& [name, interrupt] : interruptions) {
        Unit& unit = placeSoldier(openGround);
        sendTo(unit, mapCentre);
        unit.isHeadingForANap = true;
        interrupt(unit);
        play.wait(200ms);
        EXPECT_EQ(pickBestBuilder(openGround), &unit) << name;
        removeUnit(unit.myNumber);
    }
}

using Jobs = BattleTest;

// The first three men are asleep, at work or walking, so being nearer does not help them. The two
// free men are both 100 away and the lower number wins; one pixel to the right makes it 101
// against 99.
TEST_F(Jobs, TheNearestFreeManIsPickedAndATieGoesToTheLowerNumber) {
    placeSleeper(openGround);
    placeWorker(farmhouse(), openGround);
    sendTo(placeSoldier(openGround), {2900, 1500});
    Unit& left = placeSoldier(openGround + Vec2{-100, 0});
    Unit& right = placeSoldier(openGround + Vec2{100, 0});
    EXPECT_EQ(pickBestBuilder(openGround), &left);
    EXPECT_EQ(pickBestBuilder(openGround + Vec2{1, 0}), &right);

    for (Unit* unit : {&left, &right, &game.unit[1]}) forceUnitToRest(*unit);
    EXPECT_EQ(pickBestBuilder(openGround), nullptr);
}

TEST_F(Jobs, EachKindOfStructureHasEightSpotsToWorkFrom) {
    const std::pair<const Structure*, double> furthestLeft[] = {
        {&placeBarricade(openGround), -70},
        {&makeObstacle(1, {.position = {500, 500}, .health = 500}), -60},
        {&farmhouse(), -200},
    };
    for (const auto& [job, left] : furthestLeft) {
        std::set<std::pair<double, double>> spots;
        // Each call draws a spot anew. If the draw is even, a hundred calls miss one of the eight
        // about once in 80,000 runs.
        for (int order = 0; order < 100; ++order) {
            positionUnitByTask(*job, game.unit[1]);
            const Vec2 spot = game.unit[1].selectedUnit.position() - job->position();
            spots.emplace(spot.x, spot.y);
        }
        EXPECT_EQ(spots.size(), 8u);
        // Pairs sort by x first, so the first entry is the leftmost spot.
        EXPECT_EQ(spots.begin()->first, left);
    }
}

TEST_F(Jobs, AnEmergencyRepairIsMadeFromTheShelteredSide) {
    const std::pair<Vec2, Vec2> firstChoices[] = {
        {{1000, 1000}, {-6, 64}}, {{1500, 1000}, {-64, 48}},  {{2000, 1000}, {-64, -24}},
        {{1000, 1500}, {48, 64}}, {{1500, 1500}, {0, 0}},     {{2000, 1500}, {-48, -64}},
        {{1000, 2000}, {64, 12}}, {{1500, 2000}, {-64, -48}}, {{2000, 2000}, {0, -64}},
        {{1275, 1000}, {0, 0}},   {{2500, 1000}, {0, 0}},
    };
    for (const auto& [at, offset] : firstChoices) {
        EXPECT_TRUE(positionUnitByEmergencyTask(at, game.unit[1]));
        EXPECT_EQ(game.unit[1].selectedUnit.position(), at + offset);
    }
}

TEST_F(Jobs, AnEmergencySpotUnderAnyonesCursorIsTaken) {
    constexpr Vec2 at{1500, 1000};
    Unit& unit = game.unit[1];
    // These two hold the first two choices, which leaves {64, 48}. Man 1's cursor fills that
    // before he has walked there, so the latecomer is refused and stays put.
    placeSoldier(at + Vec2{-64, 48});
    placeSoldier(at + Vec2{0, 48});
    ASSERT_TRUE(positionUnitByEmergencyTask(at, unit));
    EXPECT_EQ(unit.selectedUnit.position(), (at + Vec2{64, 48}));

    Unit& latecomer = placeSoldier(openGround);
    EXPECT_FALSE(positionUnitByEmergencyTask(at, latecomer));
    EXPECT_FALSE(latecomer.isMoving);
    EXPECT_TRUE(shows("NO SPACE TO GET IN!!"));
}

} // namespace
} // namespace standto
