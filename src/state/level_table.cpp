/*
 * Turns the current level number into the settings that the rest of the game reads. loadLevelData
 * lays the tiles, adds a building where the level or a new game calls for one, then copies one
 * table row into game through apply, which also sets the time of day. The table itself is
 * constant, so everything that changes during play lives in game. Rows are in level order, and
 * their position is the only link to the level.
 */
#include "state/level_table.h"

#include "state/buildings.h"
#include "state/game_state.h"
#include "state/time_of_day.h"

namespace standto {
namespace {

using enum PickUpKind;
using enum TimeOfDay;

// Stands in the chance columns for "no such zombie". apply turns it into a false switch, and the
// switch has to be tested before the chance is used, since a 1-in-0 roll has no meaning.
constexpr int never = 0;
// An empty optional, which makes apply leave the favoured pick-up as it was.
constexpr auto kept = std::nullopt;
// One bit for each edge, so that a row can join them with |. R | B is 9, and apply finds bits 1
// and 8 set in it.
constexpr int R = 1, L = 2, T = 4, B = 8; // the edges

// A chance is the N of a 1-in-N roll.
struct LevelParameters {
    TimeOfDay timeOfDay;
    int totalZombies;
    int edges;
    // Batches and rate work together: level 15 has 3 and 2, so three batches come every second
    // tick, and each has a 1-in-50 chance of a fat zombie.
    int zombiesPerTick;  // batches in a spawn
    int zombieSpawnRate; // ticks between spawns
    int normalZombieHealth;
    int fatZombieChance; // in each batch
    int leaperChance;
    // Empty from level 21 on, where the choice already in game carries over.
    std::optional<PickUpKind> favouredPickUp;
    int pickUpChance; // on each tick
    int bedRestBonus;
};

// clang-format off
constexpr LevelParameters levels[lastLevel] = {
    // time wave  edges       batches rate health fat leaper  pickup        chance bed
    {day,     5, R,             1, 3, 30, never, never, cashPickup,    100000, 5}, // 1
    {day,     8, L,             1, 4, 30, never, never, cashPickup,        30, 5}, // 2
    {day,    12, L,             1, 4, 35, never, never, cashPickup,        35, 5}, // 3
    {dusk,   16, R | L,         1, 4, 35, never, never, fatiguePickup,     35, 5}, // 4
    {dusk,   20, R | L,         1, 2, 35, never, never, fatiguePickup,     40, 5}, // 5
    {night,  24, R | L,         1, 1, 35, never, never, cashPickup,        45, 5}, // 6
    {night,  32, T,             1, 1, 40, never, never, cashPickup,        50, 5}, // 7
    {night,  26, L | T,         1, 1, 40, never, never, cashPickup,        50, 5}, // 8
    {night,  28, R | L | T,     4, 5, 40, never, never, healthPickup,      30, 5}, // 9
    {night,  30, T | B,         1, 2, 40, never, never, healthPickup,      70, 5}, // 10
    {dawn,   32, B,             1, 1, 45, never, never, healthPickup,      70, 5}, // 11
    {dawn,   34, R | L | B,     1, 1, 45, never, never, fatiguePickup,     70, 5}, // 12
    {dawn,   24, R,             1, 1, 45, never, never, healthPickup,      80, 4}, // 13
    {day,    32, T | B,         3, 2, 45, never, never, fatiguePickup,     80, 4}, // 14
    {day,    34, L | T | B,     3, 2, 50,    50, never, fatiguePickup,    110, 4}, // 15
    {day,    38, R | B,         1, 1, 50,    45, never, cashPickup,        90, 4}, // 16
    {day,    40, L,             1, 1, 50,    60, never, fatiguePickup,    100, 4}, // 17
    {dusk,   50, R | T,         3, 2, 50,    35, never, healthPickup,     100, 4}, // 18
    {dusk,   25, R | T | B,     1, 1, 50, never, never, fatiguePickup,    100, 4}, // 19
    {dusk,   55, R | L | T | B, 3, 2, 50,    25,    48, healthPickup,      80, 4}, // 20
    {night,  80, B,             4, 2, 55, never,    46, kept,              70, 4}, // 21
    {night,  70, R,             3, 2, 55, never,    44, kept,              60, 4}, // 22
    {dawn,   80, R,             3, 2, 55, never, never, kept,              50, 4}, // 23
    {day,    90, L | T | B,     3, 2, 55,    45, never, kept,              25, 4}, // 24
    {day,   100, L | T | B,     3, 2, 55,    60,    38, kept,              60, 4}, // 25
    {day,   110, L | T | B,     3, 2, 60,    45,    36, kept,              70, 4}, // 26
    {dusk,  120, R | L | T | B, 3, 2, 65,    45,    30, kept,              80, 4}, // 27
    {night, 130, R,             3, 2, 70,    45,    25, kept,              30, 4}, // 28
    {night, 140, R | T,         3, 2, 70,    45,    20, kept,             130, 4}, // 29
    {dawn,  200, R | L | T | B, 3, 2, 75, never,    50, kept,             200, 4}, // 30
};
// clang-format on

void apply(const LevelParameters& row) {
    game.totalZombies = row.totalZombies;
    // The masked bit becomes a bool, true for any nonzero result. With R | T, which is 5, right
    // and top come out true, left and bottom false.
    game.attackFromRight = row.edges & R;
    game.attackFromLeft = row.edges & L;
    game.attackFromTop = row.edges & T;
    game.attackFromBottom = row.edges & B;
    game.zombiesPerTick = row.zombiesPerTick;
    game.zombieSpawnRate = row.zombieSpawnRate;
    game.normalZombieHealth = row.normalZombieHealth;
    // The switch and the chance come from the same number, so they cannot disagree.
    game.fatZombiesWillBeSpawned = row.fatZombieChance != never;
    game.fatZombieChanceOfSpawning = row.fatZombieChance;
    game.leaperZombiesWillBeSpawned = row.leaperChance != never;
    game.leaperZombieChanceOfSpawning = row.leaperChance;
    // Level 20 sets healthPickup; level 21 has no value of its own, so value_or writes back
    // whatever game holds at that moment.
    game.favouredPickUp = row.favouredPickUp.value_or(game.favouredPickUp);
    game.pickUpChance = row.pickUpChance;
    game.bedRestBonus = row.bedRestBonus;
    timeOfDayFn(row.timeOfDay);
}

} // namespace

void loadLevelData() {
    setUpDefenceTiles();
    // Building 1 is made for a new game only; in any other session it has to be in game already.
    if (inSession(PlaySession::newGame)) makeEnemyGoal(1);
    // The level may be loaded when its well already stands, so the number is looked up first to
    // avoid making a second one.
    if (game.level == firstWellLevel && !game.enemyGoal.find(2)) makeEnemyGoal(2);
    if (game.level == secondWellLevel && !game.enemyGoal.find(3)) makeEnemyGoal(3);
    // Levels count from 1 and rows from 0, so level 30 reads row 29. game.level must lie between 1
    // and lastLevel, as nothing here checks it.
    apply(levels[game.level - 1]);
    makeDamagedBuildingDebris(1, {1050, 1600});
}

} // namespace standto
