/*
 * Checks barricades, obstacles and goals as structures: how their health shows in their tint, and
 * what becomes of a soldier when the structure he is assigned to is removed. A job is tied to him
 * with assignJob(), and each kind of structure has its own remove function, which must let go of
 * its workers.
 */
#include "state/structures.h"

#include "battle/jobs.h"
#include "state/battlefield.h"
#include "state/buildings.h"
#include "state/field_test.h"
#include "state/walls.h"

namespace standto {
namespace {

using Structures = FieldTest;

TEST_F(Structures, TheFarmComesWithItsObstaclesWhole) {
    int health = 0;
    for (const Obstacle& obstacle : game.obstacle) health += obstacle.health;
    EXPECT_EQ(game.obstacle.count(), 22);
    EXPECT_EQ(health, 30000);
    EXPECT_EQ(game.obstacle[20].mySprite, "obstacle4");
    // The stored name and the sequence on show differ for this obstacle, so one cannot be worked
    // out from the other.
    EXPECT_EQ(game.obstacle[20].sprite.sequence(), "obstacle1");
}

TEST_F(Structures, ABarricadeShowsItsLevelAndHowSoundItIs) {
    const Barricade& worn = placeBarricade(openGround, 1200, 3);
    EXPECT_EQ(worn.maxHealth, 2000);
    EXPECT_EQ(worn.sprite.sequence(), "level3");
    EXPECT_EQ(worn.icon.sequence(), "level3-icon");
    // The shade is health over maximum, 1200 / 2000 = 0.6. The icon carries the same figure in its
    // red part alone.
    EXPECT_EQ(worn.sprite.tint(), grey(0.6));
    EXPECT_EQ(worn.icon.tint(), (Colour{0.6, 0, 0}));
}

TEST_F(Structures, ASoldierWhoseJobFallsAsHeWalksToItWaitsAndCanBeDragged) {
    const std::pair<Structure*, void (*)(int)> jobs[] = {
        {&placeBarricade({1900, 1400}), removeBarricade},
        {&game.obstacle[7], removeObstacle},
        {&makeEnemyGoal(2), removeEnemyGoal},
    };
    Vec2 start{1100, 1400};
    for (const auto& [job, remove] : jobs) {
        SCOPED_TRACE(toWord(job->objType));
        // Each soldier starts 100 lower than the last, so they do not stand on one another.
        Unit& unit = placeSoldier(start = start + Vec2{0, 100});
        assignJob(unit, *job);
        positionUnitByTask(*job, unit);
        // Half a second puts him on his way, so the removal catches him in the middle of his walk.
        play.wait(500ms);

        remove(job->myNumber);
        const Vec2 haltedAt = unit.position();
        play.wait(500ms);
        EXPECT_EQ(unit.position(), haltedAt);
        EXPECT_TRUE(isIdle(unit));
        EXPECT_EQ(unit.workingOnBarricadeID + unit.workingOnObstacleID + unit.workingOnEnemyGoalID, 0);

        // The drag shows that he takes orders again; a soldier still bound to his lost job would
        // fail here.
        play.drag(onScreen(haltedAt), onScreen(haltedAt + Vec2{400, 0}));
        EXPECT_TRUE(unit.isMoving);
    }
}

TEST_F(Structures, AWorkerWhoIsFightingOrAsleepStaysSoWhenHisJobFalls) {
    // Each pair holds the flag that marks the state and the pose that goes with it. The flag is a
    // member pointer, so one loop body can set either.
    for (const auto& [flag, pose] :
         {std::pair{&Unit::isInMelee, Action::melee}, {&Unit::isResting, Action::rest}}) {
        Unit& unit = placeSoldier(openGround);
        assignJob(unit, placeBarricade(openGround));
        unit.*flag = true;
        unit.currentAction = pose;
        // This counts on the new barricade being number 1 in both rounds, so the number freed in
        // the first must be used again.
        removeBarricade(1);
        EXPECT_EQ(unit.currentAction, pose);
    }
}

} // namespace
} // namespace standto
