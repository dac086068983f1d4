/*
 * Turns the running game into one SaveSet and builds a game back out of one. captureGame reads the
 * entity lists, the header fields and the grades from the global game, and save passes the result
 * to writeSave with the slot. restoreGame goes the other way: it makes the entities kind by kind
 * under their old numbers, then puts back the header and the grades. The wave part of the header
 * can be applied again later, because restoreHeader keeps a copy in game.loadedHeader and
 * restoreSavedWave reads from that copy.
 */
#include "flow/saving.h"

#include "flow/save_files.h"
#include "state/buildings.h"
#include "state/feedback.h"
#include "state/game_state.h"
#include "state/handlers.h"
#include "state/soldiers.h"
#include "state/walls.h"

namespace standto {
namespace {

// One overload of recordOf for each saved kind of entity. recordsOf picks the overload by the
// entity's type and takes the record type from what it returns, so a new kind needs an overload
// here.
DebrisSaveRecord recordOf(const DamagedBuildingDebris& debris) {
    return {debris.position()};
}

GoalSaveRecord recordOf(const EnemyGoal& goal) {
    return {goal.position(), goal.health, goal.isBeingWorkedOnBy};
}

UnitSaveRecord recordOf(const Unit& unit) {
    return {unit.position(), unit};
}

BarricadeSaveRecord recordOf(const Barricade& barricade) {
    return {barricade.position(),        barricade.level,   barricade.health, barricade.isDead,
            barricade.isBeingWorkedOnBy, barricade.occupied};
}

// The size is recorded as one number, the x scale of the sprite.
ObstacleSaveRecord recordOf(const Obstacle& obstacle) {
    return {obstacle.position(), obstacle.sprite.scale().x, obstacle.mySprite, obstacle.myIcon,
            obstacle.level,      obstacle.health,           obstacle.isDead};
}

template <class Entity>
auto recordsOf(const EntityList<Entity>& entities) {
    // Sized by the highest number, not by the count, so gaps stay as empty elements: units 1 and 3
    // give {unit 1, nothing, unit 3}. The decltype only asks for a type; entities[1] is not
    // evaluated, so there need not be an entity 1.
    SavedList<decltype(recordOf(entities[1]))> records(entities.highest());
    for (const Entity& entity : entities) records[entity.myNumber - 1] = recordOf(entity);
    return records;
}

template <class Record>
void rebuild(const SavedList<Record>& records, auto make) {
    int number = 0;
    for (const auto& record : records) {
        // Counted for empty elements too, or every entity after a gap would come back under a
        // lower number: {A, nothing, C} makes 1 and 3.
        ++number;
        if (record) make(number, *record);
    }
}

// planningStageTutorialDone is written as true whatever the game's own flag says, so a loaded game
// takes that tutorial as done.
SaveGameHeader captureHeader() {
    return {.level = game.level,
            .score = game.score,
            .money = game.money,
            .planningStageLoopTickCounter = game.planningStageLoopTickCounter,
            .totalZombies = game.totalZombies,
            .planningStageTutorialDone = true,
            .pauseTutorialDone = game.pauseTutorialDone,
            .fatiguePotions = game.fatiguePotions,
            .healthPotions = game.healthPotions,
            .attackFromTop = game.attackFromTop,
            .attackFromRight = game.attackFromRight,
            .attackFromBottom = game.attackFromBottom,
            .attackFromLeft = game.attackFromLeft,
            .maximumSupplyOfAmmo = game.maximumSupplyOfAmmo};
}

void restoreHeader(const SaveGameHeader& header) {
    // Has to come before restoreSavedWave below, which reads this copy and not the parameter.
    game.loadedHeader = header;
    game.level = header.level;
    game.score = header.score;
    game.money = header.money;
    game.planningStageTutorialDone = header.planningStageTutorialDone;
    game.pauseTutorialDone = header.pauseTutorialDone;
    game.fatiguePotions = header.fatiguePotions;
    game.healthPotions = header.healthPotions;
    game.maximumSupplyOfAmmo = header.maximumSupplyOfAmmo;
    restoreSavedWave();
}

// Reports a failure for either slot; what to say about success is left to the caller.
bool save(SaveSlot slot) {
    const bool worked = writeSave(slot, captureGame());
    if (!worked) genericTextWarning("Game could not be saved!");
    return worked;
}

} // namespace

SaveSet captureGame() {
    // Filled by position, so the order here must follow the members of SaveSet, with the grades
    // last.
    return {captureHeader(),           recordsOf(game.damagedBuildingDebris),
            recordsOf(game.enemyGoal), recordsOf(game.unit),
            recordsOf(game.barricade), recordsOf(game.obstacle),
            game.playerPerformanceData};
}

void restoreGame(const SaveSet& set) {
    rebuild(set.debris, [](int number, const DebrisSaveRecord& debris) {
        makeDamagedBuildingDebris(number, debris.position);
    });
    rebuild(set.goals, [](int number, const GoalSaveRecord& goal) { makeEnemyGoal(number, goal); });
    rebuild(set.units, makeUnit);
    rebuild(set.barricades, raiseBarricade);
    depthSortAfterBarricades(); // once for them all, or a load would take the square of their number
    rebuild(set.obstacles, makeObstacle);
    restoreHeader(set.header);
    game.playerPerformanceData = set.grades;
}

void restoreSavedWave() {
    const SaveGameHeader& header = game.loadedHeader;
    game.planningStageLoopTickCounter = header.planningStageLoopTickCounter;
    game.totalZombies = header.totalZombies;
    game.attackFromTop = header.attackFromTop;
    game.attackFromRight = header.attackFromRight;
    game.attackFromBottom = header.attackFromBottom;
    game.attackFromLeft = header.attackFromLeft;
}

void saveGame() {
    // On level 1 startAttack saves without the player asking, so success goes unmentioned there. A
    // failure is still reported by save.
    if (save(SaveSlot::playerSave) && game.level > 1) genericTextWarning("Game saved!");
}

void autoSaveGame() {
    save(SaveSlot::autoSave);
}

bool anySaveExists() {
    return saveExists(SaveSlot::playerSave) || saveExists(SaveSlot::autoSave);
}

} // namespace standto
