/*
 * Builds and clears the houses that zombies make for, the defence tiles around them and the debris
 * of damaged buildings. Each of these is a numbered record in `game` that holds display objects in
 * one or more groups, so the objects must be removed before the record with their handles is
 * erased. Goal numbers start at 1 and pick their row of `sites`. The level must be set before the
 * tiles are laid, since it decides which blocks appear.
 */
#include "state/buildings.h"

#include <algorithm>

#include "platform/random.h"
#include "state/game_state.h"
#include "state/screens.h"
#include "state/sensing.h"
#include "state/structures.h"

namespace standto {
namespace {

struct Site {
    Vec2 position; // where zombies make for
    Vec2 artCentre;
    const char* building;
    const char* roof;
    const char* icon;
    double artScale;
    double iconScale;
};

// Goal number n uses entry n - 1, so the order matters. The outhouse art lies 20 to the right of
// its goal point and 10 above it.
constexpr Site sites[buildingCount] = {
    {{1472, 1536}, mapCentre, "farmhouse.png", "farmhouseRoof.png", "farmhouseInterior.png", 1, 1.05},
    {{1856, 1088}, {1876, 1078}, "outHouse.png", "outHouseRoof.png", "outHouseIcon.png", 1.4, 1},
    {{1728, 1984}, {1748, 1974}, "outHouse.png", "outHouseRoof.png", "outHouseIcon.png", 1.4, 1},
};

constexpr double tileSize = 64;

struct TileBlock {
    int fromLevel;
    Vec2 firstTile;
    int columns;
    int rows;
    double rowStep;
};

// A negative row step lays the rows upwards: the second block has its rows at y 1152, 1088 and
// 1024. The three blocks hold 165, 18 and 24 tiles.
constexpr TileBlock tileBlocks[] = {
    {1, {1024, 1216}, 15, 11, tileSize},
    {firstWellLevel, {1664, 1152}, 6, 3, -tileSize},
    {secondWellLevel, {1536, 1920}, 6, 4, tileSize},
};

void makeDefenceTile(Vec2 at) {
    DefenceTile& tile = game.defenceTile.add();
    tile.tile = image("defenceTile.png", at).scale(0.5).in(game.pauseOverlayGroup);
    tile.hotSpot = tapZone(at, {12, 12}).in(game.groundGroup);
    // The sensor carries the tile's number, which leads from a contact back to the record.
    addBoxSensor(tile.hotSpot, ObjType::defenceTile, tile.myNumber);
}

} // namespace

// `number` must lie between 1 and `buildingCount`. The goal, its footprint and its hot spot stand
// where the record says, but the art comes from `sites`.
EnemyGoal& makeEnemyGoal(int number, const GoalSaveRecord& record) {
    EnemyGoal& goal = game.enemyGoal.add(number);
    goal.objType = ObjType::enemyGoal;
    goal.maxHealth = enemyGoalMaxHealth;
    goal.health = record.health;
    goal.isBeingWorkedOnBy = record.isBeingWorkedOnBy;

    goal.place = record.position;
    goal.footprint = image("enemyGoalTile.png", record.position).scale(0.5).in(game.pauseOverlayGroup);
    goal.hotSpot = tapZone(record.position, {100, 100}).in(game.unitIconGroup);
    addBoxSensor(goal.hotSpot, ObjType::enemyGoal, number);

    const Site& site = sites[number - 1];
    // The three pictures go into groups that the two looks of the field show by turns: building
    // and roof for the attack, the icon for the plan.
    goal.building = image(site.building, site.artCentre).scale(site.artScale).in(game.spriteGroup);
    goal.roof = image(site.roof, site.artCentre).scale(site.artScale).in(game.airFXGroup);
    goal.icon = image(site.icon, site.artCentre).scale(site.iconScale).in(game.structureIconGroup);
    return goal;
}

EnemyGoal& makeEnemyGoal(int number) {
    // Health and worker keep the defaults of GoalSaveRecord.
    return makeEnemyGoal(number, {.position = sites[number - 1].position});
}

void removeEnemyGoal(int number) {
    EnemyGoal& goal = game.enemyGoal[number];
    // Done while the goal is still whole; the last line of this function ends the life of `goal`.
    dismissWorker(goal);
    for (Object part : {goal.hotSpot, goal.building, goal.roof, goal.icon, goal.footprint}) part.remove();
    game.enemyGoal.erase(number);
}

void setUpDefenceTiles() {
    for (const TileBlock& block : tileBlocks) {
        // Blocks add up: a later level keeps those of the earlier ones.
        if (game.level < block.fromLevel) continue;
        for (int row = 0; row < block.rows; ++row) {
            for (int column = 0; column < block.columns; ++column) {
                makeDefenceTile(block.firstTile + Vec2{column * tileSize, row * block.rowStep});
            }
        }
    }
}

// The record stays, marked as dead, until `deleteDefenceTile` erases it. The sensor outlasts the
// picture by 200 ms of game time. The callback holds the hot spot and not the tile, whose record
// may be gone by then, and being owned by the hot spot it is dropped if that is removed first.
void removeDefenceTile(DefenceTile& tile) {
    tile.isDead = true;
    tile.tile.hide();
    const Object hotSpot = tile.hotSpot.hide();
    after(200ms, [hotSpot] { removeSensor(hotSpot); }).ownedBy(hotSpot);
}

void deleteDefenceTile(int number) {
    game.defenceTile[number].hotSpot.remove();
    game.defenceTile[number].tile.remove();
    game.defenceTile.erase(number);
}

int intactDefenceTiles() {
    // Dead tiles stay in the list, so its size would count too many.
    return std::ranges::count(game.defenceTile, false, &DefenceTile::isDead);
}

void makeDamagedBuildingDebris(int number, Vec2 at) {
    // A number has one decal at most, so a second hit replaces the first.
    if (game.damagedBuildingDebris.find(number)) removeDamagedBuildingDebris(number);
    const Object decal =
        image(pickOne({"damagedGoalTile.png", "damagedGoalTile2.png"}), at).in(game.groundGroup);
    decal.rotation(roll(-45, 45));
    // Width and height are rolled apart, so the same picture varies in shape as well as in size.
    const Vec2 stretch{rollHundredths(60, 110), rollHundredths(60, 110)};
    decal.scale(stretch.x, stretch.y).alpha(rollHundredths(50, 70));
    game.damagedBuildingDebris.add(number).decal = decal;
}

void removeDamagedBuildingDebris(int number) {
    game.damagedBuildingDebris[number].decal.remove();
    game.damagedBuildingDebris.erase(number);
}

} // namespace standto
