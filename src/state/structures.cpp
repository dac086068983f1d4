/*
 * Tints structures by their damage and keeps the link between a structure and its worker. The link
 * is written on both sides: the soldier holds the structure's number in the field for its kind,
 * the structure holds his in isBeingWorkedOnBy, and 0 means none. assignJob sets both sides and
 * endJob clears them.
 */
#include "state/structures.h"

#include "state/game_state.h"
#include "state/handlers.h"
#include "state/soldier_display.h"
#include "state/soldiers.h"

namespace standto {
namespace {

void tintPictures(const Structure& structure, Colour colour) {
    // The casts are unchecked: anything that is not an enemyGoal must be a Wall.
    if (structure.objType == ObjType::enemyGoal) {
        const auto& goal = static_cast<const EnemyGoal&>(structure);
        goal.building.tint(colour);
        goal.roof.tint(colour);
    } else {
        static_cast<const Wall&>(structure).sprite.tint(colour);
    }
}

Colour damagedIconColour(const Structure& structure) {
    // Red alone, darkening as soundness falls: 0.4 gives {0.4, 0, 0}.
    return {structure.soundness(), 0, 0};
}

// Makes one choice of field for both assignJob and worksOn. A number alone would not do, as a
// barricade and an obstacle may share it.
int Unit::*jobNumberFor(const Structure& structure) {
    switch (structure.objType) {
        case ObjType::barricade: return &Unit::workingOnBarricadeID;
        case ObjType::obstacle: return &Unit::workingOnObstacleID;
        default: return &Unit::workingOnEnemyGoalID;
    }
}

std::array<Structure*, 3> linksOf(const Unit& unit) {
    return {game.barricade.find(unit.workingOnBarricadeID), game.obstacle.find(unit.workingOnObstacleID),
            game.enemyGoal.find(unit.workingOnEnemyGoalID)};
}

} // namespace

void tintByHealth(const Structure& structure) {
    tintPictures(structure, grey(structure.soundness()));
    structure.icon.tint(damagedIconColour(structure));
}

void untint(const Structure& structure) {
    tintPictures(structure, white);
    structure.icon.tint(white);
}

void refreshTint(const Structure& structure) {
    structure.isDamaged() ? tintByHealth(structure) : untint(structure);
}

void refreshIconTint(const Structure& structure) {
    structure.icon.tint(structure.isDamaged() ? damagedIconColour(structure) : white);
}

void assignJob(Unit& unit, Structure& structure) {
    endJob(unit); // one whose walk was cut short may still be linked to the last
    unit.*jobNumberFor(structure) = structure.myNumber;
    structure.isBeingWorkedOnBy = unit.myNumber;
}

bool worksOn(const Unit& unit, const Structure& structure) {
    return unit.*jobNumberFor(structure) == structure.myNumber;
}

// Gives the first link that leads to a structure, or null when none does.
Structure* jobOf(const Unit& unit) {
    for (Structure* structure : linksOf(unit)) {
        if (structure) return structure;
    }
    return nullptr;
}

void endJob(Unit& unit) {
    // The structures are looked up before the numbers are zeroed, since afterwards they could not
    // be found.
    for (Structure* structure : linksOf(unit)) {
        if (structure) structure->isBeingWorkedOnBy = 0;
    }
    unit.isWorking = false;
    unit.workingOnBarricadeID = unit.workingOnObstacleID = unit.workingOnEnemyGoalID = 0;
}

void releaseWorkers(Structure& structure, Action pose) {
    structure.isBeingWorkedOnBy = 0;
    // Goes through all the soldiers, not just the one whom the structure names. A walking one
    // loses the job but keeps his present action.
    for (Unit& unit : game.unit) {
        if (!worksOn(unit, structure)) continue;
        endJob(unit);
        if (!unit.isMoving) setUnitAction(unit, unit.isResting ? Action::rest : pose);
    }
}

void dismissWorker(Structure& structure) {
    Unit* worker = game.unit.find(structure.isBeingWorkedOnBy);
    // The link must hold from both sides; otherwise nobody is halted.
    if (!worker || !worksOn(*worker, structure)) return;
    endJob(*worker);
    haltUnit(*worker);
    // After the halt, so that the cursor lands where he stands.
    recallCursor(*worker);
    if (!worker->isResting && !worker->isInMelee) standIdle(*worker);
}

} // namespace standto
