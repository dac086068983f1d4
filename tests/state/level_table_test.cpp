/*
 * Loads chosen levels into the field fixture and checks the state that loading leaves in the
 * shared game object: wave figures, attacking edges, defence tiles, wells and light. All tests but
 * the one on the light go through reach(), which clears the finished level away before the next
 * one loads. Several load levels in a row on purpose, because what carries over from one level to
 * the next is the thing they check.
 */
#include "state/level_table.h"

#include "state/buildings.h"
#include "state/field_test.h"
#include "state/handlers.h"
#include "state/time_of_day.h"

namespace standto {
namespace {

class LevelTable : public FieldTest {
protected:
    void reach(int level) {
        game.playSession = PlaySession::won;
        // The old level is purged while its number is still set. loadLevelData() takes no
        // argument, so the new number has to be in place before it runs.
        purge();
        game.level = level;
        loadLevelData();
    }
};

std::string attackingEdges() {
    std::string edges;
    for (Edge edge : {Edge::right, Edge::left, Edge::top, Edge::bottom}) {
        // Letters come out in the order of the loop, and indexOf() must number the edges to match
        // the string: left is 1 and gives L. An expected value such as "LTB" has to keep that
        // order too.
        if (attacksFrom(edge)) edges += "RLTB"[indexOf(edge)];
    }
    return edges;
}

TEST_F(LevelTable, ALevelBringsItsOwnWaveAndLight) {
    const struct {
        int level, wave;
        const char* edges;
        int batches, spawnRate, health, fatChance, leaperChance, lightFatigue, bedBonus;
    } rows[] = {
        {1, 5, "R", 1, 3, 30, 0, 0, 0, 5},      {9, 28, "RLT", 4, 5, 40, 0, 0, 2, 5},
        {13, 24, "R", 1, 1, 45, 0, 0, 3, 4},    {20, 55, "RLTB", 3, 2, 50, 25, 48, 1, 4},
        {24, 90, "LTB", 3, 2, 55, 45, 0, 0, 4}, {30, 200, "RLTB", 3, 2, 75, 0, 50, 3, 4},
    };
    for (const auto& row : rows) {
        SCOPED_TRACE(row.level);
        reach(row.level);
        EXPECT_EQ(game.totalZombies, row.wave);
        EXPECT_EQ(attackingEdges(), row.edges);
        EXPECT_EQ(game.zombiesPerTick, row.batches);
        EXPECT_EQ(game.zombieSpawnRate, row.spawnRate);
        EXPECT_EQ(game.normalZombieHealth, row.health);
        // A chance counts only while its kind is switched on, so a figure left behind by another
        // level reads as 0.
        EXPECT_EQ(game.fatZombiesWillBeSpawned ? game.fatZombieChanceOfSpawning : 0, row.fatChance);
        EXPECT_EQ(game.leaperZombiesWillBeSpawned ? game.leaperZombieChanceOfSpawning : 0, row.leaperChance);
        EXPECT_EQ(game.timeOfDayFatigue, row.lightFatigue);
        EXPECT_EQ(game.bedRestBonus, row.bedBonus);
    }
}

TEST_F(LevelTable, TheLateLevelsKeepTheFavouredPickUp) {
    reach(19);
    reach(25);
    EXPECT_EQ(game.favouredPickUp, PickUpKind::fatiguePickup);
}

TEST_F(LevelTable, TheGridGrowsRoundEachNewWell) {
    const struct {
        int level, tiles, buildings;
        Vec2 lastTile;
    } stages[] = {
        {7, 165, 1, {1920, 1856}},
        {8, 183, 2, {1984, 1024}},
        {15, 183, 2, {1984, 1024}},
        {16, 207, 3, {1856, 2112}},
    };
    for (const auto& [level, tiles, buildings, lastTile] : stages) {
        SCOPED_TRACE(level);
        reach(level);
        // Tiles are numbered from 1, so the count is also the number of the last tile. A wrong
        // count ends the test here, before it serves as an index below.
        ASSERT_EQ(intactDefenceTiles(), tiles);
        EXPECT_EQ(game.defenceTile[1].position(), (Vec2{1024, 1216}));
        EXPECT_EQ(game.defenceTile[tiles].position(), lastTile);
        EXPECT_EQ(game.enemyGoal.count(), buildings);
    }
}

TEST_F(LevelTable, AStandingWellIsNotRebuiltAndAFallenOneStaysGone) {
    reach(8);
    game.enemyGoal[2].health = 400;
    reach(8);
    EXPECT_EQ(game.enemyGoal[2].health, 400);

    removeEnemyGoal(2);
    reach(9);
    EXPECT_EQ(game.enemyGoal.find(2), nullptr);
}

TEST_F(LevelTable, ThirtyLevelsLeaveNothingButTheirWells) {
    // The snapshot is taken with level 1 loaded because the walk ends on level 1 again, so
    // whatever that level puts up stands on both sides of the comparison.
    reach(1);
    const inspect::Live before = inspect::live();
    for (int level = 2; level <= lastLevel; ++level) {
        reach(level);
        EXPECT_NE(attackingEdges(), "") << level;
    }
    // Wells outlast the level that brought them, so they are taken down by hand before the counts
    // can match.
    removeEnemyGoal(2);
    removeEnemyGoal(3);
    reach(1);
    EXPECT_EQ(inspect::live(), before);
}

TEST_F(LevelTable, EachTimeOfDayEndsTheLightOfTheOneBefore) {
    timeOfDayFn(TimeOfDay::night);
    play.wait(6000ms);
    EXPECT_EQ(game.timeOfDayTint.alpha(), 0.75);
    EXPECT_THAT(game.nightLightFX.alpha(), IsBetween(0.39, 0.81));

    timeOfDayFn(TimeOfDay::day);
    play.wait(6000ms);
    EXPECT_LE(game.timeOfDayTint.alpha(), 0.3);
    EXPECT_EQ(game.nightLightFX.alpha(), 0);
}

} // namespace
} // namespace standto
