/*
 * Checks where zombies appear, which building they choose, how they walk and what their bursting
 * or removal does to others. Spawning is partly random, so shares are counted over many zombies
 * and compared within a margin. Edges are read from the position of a zombie that has only just
 * been made. Numbers start at 1 on an empty field, which is why tests that spawn repeatedly clear
 * the field between rounds.
 */
#include "state/zombies.h"

#include <algorithm>
#include <map>

#include "state/buildings.h"
#include "state/field_test.h"
#include "state/spawning.h"
#include "state/walking.h"

namespace standto {
namespace {

using enum ObjType;
using Zombies = FieldTest;

void removeEveryZombie() {
    for (const Zombie& zombie : game.zombie) removeZombie(zombie.myNumber);
}

// Works only before a zombie has moved, because it compares coordinates exactly. Whatever is not
// on the right, left or top counts as bottom, even a point in the middle of the field.
Edge edgeOf(Vec2 at) {
    return at.x == fieldSize ? Edge::right : at.x == 0 ? Edge::left : at.y == 0 ? Edge::top : Edge::bottom;
}

TEST_F(Zombies, BatchesFavourSomeEdgesAndWildcardsComeFromAny) {
    const struct {
        int level;
        std::string named;
        std::array<double, 4> shares; // right, left, top, bottom
        double wildcards;
    } cases[] = {
        {14, "R", {1, 0, 0, 0}, 0.05},           {15, "R", {1, 0, 0, 0}, 0.1},
        {4, "RL", {0.5, 0.5, 0, 0}, 0.05},       {8, "LT", {0, 0.75, 0.25, 0}, 0.05},
        {30, "RLTB", {0, 0.5, 0.25, 0.25}, 0.1},
    };
    constexpr int batches = 3000;
    for (const auto& [level, named, shares, wildcards] : cases) {
        game.level = level;
        game.attackFromRight = std::ranges::count(named, 'R');
        game.attackFromLeft = std::ranges::count(named, 'L');
        game.attackFromTop = std::ranges::count(named, 'T');
        game.attackFromBottom = std::ranges::count(named, 'B');

        std::array<double, 4> seen{};
        for (int i = 0; i < batches; ++i) {
            spawnZombie();
            // One zombie stands for its batch, so each round adds one part in 3000 and the four
            // shares sum to 1.
            seen[indexOf(edgeOf(game.zombie[1].position()))] += 1.0 / batches;
            removeEveryZombie();
        }
        for (std::size_t edge = 0; edge < seen.size(); ++edge) {
            // Wildcards fall evenly on the four edges and the rest follows the shares. Level 8
            // gives the left 0.75 * 0.95 + 0.05 / 4 = 0.725.
            const double expected = shares[edge] * (1 - wildcards) + wildcards / 4;
            // This is the standard deviation of a share counted over that many batches. Four of
            // them leave room for chance: an expected 0.4875 may be off by about 0.037.
            const double spread = std::sqrt(expected * (1 - expected) / batches);
            EXPECT_NEAR(seen[edge], expected, 4 * spread) << "level " << level << ", edge " << edge;
        }
    }
}

TEST_F(Zombies, EachKindOfABatchComesFromTheOneEdgeWithItsLevelsHealth) {
    // Only the number is set and the level's data is not loaded, so the normal zombie keeps 30
    // health instead of the 50 that the level table gives level 20.
    game.level = 20;
    game.fatZombiesWillBeSpawned = game.leaperZombiesWillBeSpawned = true;
    // With both chances at 1 the test counts on a single batch holding all three kinds.
    game.fatZombieChanceOfSpawning = game.leaperZombieChanceOfSpawning = 1;
    spawnZombie();

    std::map<ObjType, int> health;
    for (const Zombie& zombie : game.zombie) {
        health[zombie.objType] = zombie.health;
        EXPECT_EQ(edgeOf(zombie.position()), edgeOf(game.zombie[1].position()));
    }
    EXPECT_EQ(health, (std::map<ObjType, int>{{normalZombie, 30}, {fatZombie, 480}, {leaperZombie, 140}}));
}

TEST_F(Zombies, ANewKindMakesItsEntranceOnceAfterTheWavesFirstZombie) {
    const struct {
        int level;
        ObjType kind;
        Edge edge;
        int health;
    } entrances[] = {{13, fatZombie, Edge::right, 417}, {19, leaperZombie, Edge::left, 1000}};
    for (const auto& [level, kind, edge, health] : entrances) {
        game.level = level;
        for (int tick = 0; tick < 3; ++tick) spawnZombie();
        // Three calls make four zombies, so the entrance adds exactly one, and it takes number 2.
        ASSERT_EQ(game.zombie.count(), 4);
        EXPECT_EQ(game.zombie[2].objType, kind);
        EXPECT_EQ(edgeOf(game.zombie[2].position()), edge);
        EXPECT_EQ(game.zombie[2].health, health);
        removeEveryZombie();
    }
}

TEST_F(Zombies, HalfMakeForTheFarmhouseAndTheRestForTheFirstWellThatStands) {
    const auto goalsChosen = [] {
        std::map<int, int> chosen;
        for (int i = 0; i < 200; ++i) ++chosen[makeZombie(Edge::top, normalZombie).goalChoice];
        return chosen;
    };
    using testing::ElementsAre, testing::Pair;
    // Half of 200 is 100 with a standard deviation of about 7, so 25 either way is a margin of
    // some three and a half deviations.
    const auto aboutHalf = IsBetween(75, 125);
    EXPECT_THAT(goalsChosen(), ElementsAre(Pair(1, 200)));
    makeEnemyGoal(3);
    EXPECT_THAT(goalsChosen(), ElementsAre(Pair(1, aboutHalf), Pair(3, aboutHalf)));
    makeEnemyGoal(2);
    // Well 3 still stands but is no longer chosen, since the lower number comes first. ElementsAre
    // also fails if any further goal turns up.
    EXPECT_THAT(goalsChosen(), ElementsAre(Pair(1, aboutHalf), Pair(2, aboutHalf)));
}

TEST_F(Zombies, AllItsPartsWalkAtItsSpeedTowardItsBuilding) {
    const Zombie& zombie = makeZombie(Edge::bottom, fatZombie);
    const Vec2 way = farmhouse().position() - zombie.origin;
    play.wait(5000ms);
    // In 5 seconds it covers 400, which is 80 a second, along the straight line from its origin to
    // the farmhouse.
    const Vec2 expected = zombie.origin + way * (400 / length(way));
    for (Object part : movingParts(zombie)) {
        // The shadow may lie up to 25 away from the point; the other parts must be on it.
        EXPECT_THAT(part.position(), IsWithin(part == zombie.shadow ? 25 : 0.01, expected));
    }
}

TEST_F(Zombies, ABurstHurtsEverythingInItsSquareButTheObstacles) {
    const Vec2 at = farmhouse().position() + Vec2{300, 0};
    const Zombie& fat = placeZombie(at, fatZombie);
    const Zombie& near = placeZombie(at + Vec2{0, 300});
    const Zombie& far = placeZombie(at + Vec2{0, 600});
    // The corner is about 523 away in a straight line, further than the barricade at 450 that is
    // spared. Only a square reaches the one and not the other.
    const Barricade& inCorner = placeBarricade(at + Vec2{370, 370}, 1000, 1);
    const Barricade& beyond = placeBarricade(at + Vec2{450, 0});
    const Unit& recruit = placeSoldier(at + Vec2{0, -200});
    Unit& hardened = placeSoldier(at + Vec2{100, -200});
    hardened.healthLevel = 5;
    const Unit& distant = placeSoldier(at + Vec2{0, -600});

    splashDamageAffect(fat);
    EXPECT_EQ(farmhouse().health, 750);
    EXPECT_EQ(inCorner.health, 500);
    EXPECT_EQ(beyond.health, 500);
    EXPECT_EQ(recruit.health, 50);
    EXPECT_EQ(hardened.health, 90);
    EXPECT_EQ(distant.health, 100);
    // The damage is more than its 30 health, so the figure falls below zero and is still read
    // here: the splash takes health off but leaves the removal to others.
    EXPECT_THAT(30 - near.health, IsBetween(80, 200));
    EXPECT_THAT(309 - fat.health, IsBetween(80, 200));
    EXPECT_EQ(far.health, 30);
    for (const Obstacle& obstacle : game.obstacle) EXPECT_FALSE(obstacle.isDamaged());
    EXPECT_TRUE(heard("boom.mp3"));
}

TEST_F(Zombies, RemovingOneFreesEverySoldierLockedWithItAndNobodyElse) {
    const Unit& first = placeSoldier(openGround + Vec2{0, -20});
    const Unit& second = placeSoldier(openGround + Vec2{0, 20});
    const Unit& elsewhere = placeSoldier(openGround + Vec2{0, 400});
    placeZombie(openGround);
    // The third soldier gets a zombie of his own, so a removal that freed every fighter would show
    // at the end.
    placeZombie(elsewhere.position());
    play.wait(100ms);
    ASSERT_TRUE(first.isInMelee && second.isInMelee);

    removeZombie(1);
    for (const Unit* freed : {&first, &second}) {
        EXPECT_FALSE(freed->isInMelee);
        EXPECT_FALSE(freed->isInMeleeWith);
        EXPECT_TRUE(isIdle(*freed));
    }
    EXPECT_TRUE(elsewhere.isInMelee);
}

} // namespace
} // namespace standto
