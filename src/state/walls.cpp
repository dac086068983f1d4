/*
 * Builds and removes the field's two kinds of wall, barricades and obstacles, from save records.
 * Both go through raiseWall, which gives them pictures and a sensor, and through pullDown, which
 * takes these away again before the record is erased. The kinds differ in their footprint: a
 * barricade's is a handle that can be dragged, an obstacle's a plain square in the ground group. A
 * new game's obstacles come from a fixed table and pass through the same makeObstacle as any other
 * record.
 */
#include "state/walls.h"

#include <iterator>

#include "state/battlefield.h"
#include "state/game_state.h"
#include "state/handlers.h"
#include "state/screens.h"
#include "state/sensing.h"
#include "state/structures.h"

namespace standto {
namespace {

constexpr int obstacleHealthPerLevel = 500;

struct StartingObstacle {
    Vec2 position;
    double scale;
    const char* sprite;
    int level;
};

// Turns an offset from the middle into a place on the field: (-497, 310) becomes (1003, 1810).
constexpr Vec2 fromCentre(double x, double y) {
    return mapCentre + Vec2{x, y};
}

constexpr StartingObstacle startingObstacles[] = {
    {fromCentre(-497, 310), 1.5, "obstacle2", 4},
    {fromCentre(-505, 212), 1.3, "obstacle1", 3},
    {fromCentre(-424, 335), 0.9, "obstacle1", 2},
    {fromCentre(-96, 320), 1.3, "obstacle2", 3},
    {fromCentre(400, 260), 1.0, "obstacle3", 1},
    {fromCentre(-500, 150), 1.0, "obstacle2", 2},
    {fromCentre(454, -260), 1.5, "obstacle2", 4},
    {fromCentre(365, -310), 1.1, "obstacle1", 3},
    {fromCentre(465, -180), 1.2, "obstacle1", 3},
    {fromCentre(-490, -166), 1.1, "obstacle1", 3},
    {fromCentre(-490, -240), 1.5, "obstacle2", 4},
    {fromCentre(-360, -310), 1.1, "obstacle1", 3},
    {fromCentre(-300, -300), 0.8, "obstacle2", 1},
    {fromCentre(360, 340), 1.0, "obstacle3", 1},
    {fromCentre(-260, -260), 1.0, "obstacle3", 1},
    {fromCentre(-165, 312), 0.8, "obstacle2", 2},
    {fromCentre(475, 90), 1.2, "obstacle2", 3},
    {{1664, 1024}, 1.2, "obstacle1", 4},
    {{1668, 960}, 0.9, "obstacle2", 3},
    {{1784, 2120}, 1.4, "obstacle4", 4}, // the sheet has no such picture, so it shows its first
    {{1794, 2200}, 1.0, "obstacle2", 3},
    {{1864, 1900}, 1.0, "obstacle3", 3},
};
// The count in the header is written by hand, so a row added or dropped here has to change it too,
// or the build stops.
static_assert(std::size(startingObstacles) == startingObstacleCount);

// The wall must already be in its collection, because the sensor is registered under its number.
// The footprint gives the wall its place, so it is stored before the pictures are put there.
void raiseWall(Wall& wall, ObjType objType, Object footprint, const ImageSheet& sheet) {
    wall.objType = objType;
    wall.place = footprint.position();
    wall.footprint = footprint;
    wall.sprite = sprite(sheet, wall.position()).in(game.spriteGroup);
    wall.icon = sprite(sheet, wall.position()).in(game.structureIconGroup);
    addBoxSensor(footprint, objType, wall.myNumber);
}

// Lets the worker go while the wall still stands. Erasing the record is left to the caller, and
// has to come afterwards, since the record holds the objects removed here.
void pullDown(Wall& wall) {
    dismissWorker(wall);
    for (Object part : {wall.sprite, wall.icon, wall.footprint}) part.remove();
}

} // namespace

Barricade& makeBarricade(int number, const BarricadeSaveRecord& record) {
    Barricade& barricade = raiseBarricade(number, record);
    depthSortAfterBarricades();
    return barricade;
}

// Health is filled in before setBarricadeLevel, which tints by it, and the pictures are raised
// before it too, since it plays their sequences.
Barricade& raiseBarricade(int number, const BarricadeSaveRecord& record) {
    Barricade& barricade = game.barricade.add(number);
    barricade.health = record.health;
    barricade.isDead = record.isDead;
    barricade.isBeingWorkedOnBy = record.isBeingWorkedOnBy;
    barricade.occupied = record.occupied;

    const Object handle =
        image("barricadeMovingIcon.png", record.position).tint(green).alpha(touchable).in(game.infoGroup);
    // Keeps the number and looks the barricade up at each touch, so no reference to the record is
    // held between touches.
    handle.onTouch([number](const Touch& touch) { return moveBarricade(game.barricade[number], touch); });
    raiseWall(barricade, ObjType::barricade, handle, game.barricadeSheet);
    setBarricadeLevel(barricade, record.level);
    return barricade;
}

void depthSortAfterBarricades() {
    depthSort(game.spriteGroup);
    depthSort(game.unitIconGroup);
}

void removeBarricade(int number) {
    pullDown(game.barricade[number]);
    game.barricade.erase(number);
}

// The level is an index into barricadeMaxHealth, so it must lie from 0 to topBarricadeLevel. Level
// 2 gives a full health of 1500 and plays "level2" and "level2-icon".
void setBarricadeLevel(Barricade& barricade, int level) {
    barricade.level = level;
    barricade.maxHealth = barricadeMaxHealth[level];
    const std::string sequence = "level" + std::to_string(level);
    barricade.sprite.play(sequence);
    barricade.icon.play(sequence + "-icon");
    tintByHealth(barricade);
}

void showBarricadeHandles() {
    for (const Barricade& barricade : game.barricade) barricade.handle().alpha(touchable);
}

void hideBarricadeHandles() {
    for (const Barricade& barricade : game.barricade) barricade.handle().hide();
}

// Full health follows from the level, 1500 at level 3, while present health comes from the record,
// so a damaged obstacle comes back damaged.
Obstacle& makeObstacle(int number, const ObstacleSaveRecord& record) {
    Obstacle& obstacle = game.obstacle.add(number);
    obstacle.level = record.level;
    obstacle.maxHealth = obstacleHealthPerLevel * record.level;
    obstacle.health = record.health;
    obstacle.isDead = record.isDead;
    obstacle.mySprite = record.mySprite;
    obstacle.myIcon = record.myIcon;

    // The square grows with the picture: a scale of 1.5 makes it 96 by 96.
    const Object square = tapZone(record.position, Vec2{64, 64} * record.myScale).in(game.groundGroup);
    raiseWall(obstacle, ObjType::obstacle, square, game.obstacleSheet);
    obstacle.sprite.scale(record.myScale).play(record.mySprite);
    obstacle.icon.scale(record.myScale).play(record.myIcon);
    refreshTint(obstacle);
    return obstacle;
}

void removeObstacle(int number) {
    pullDown(game.obstacle[number]);
    game.obstacle.erase(number);
}

void setUpStartingObstacles() {
    for (const auto& [position, scale, picture, level] : startingObstacles) {
        makeObstacle(game.obstacle.nextNumber(),
                     {position, scale, picture, "obstacleGreyIcon", level, obstacleHealthPerLevel * level});
    }
}

} // namespace standto
