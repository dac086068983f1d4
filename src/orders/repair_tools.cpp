// The repair tool of the planning stage, and the emergency one of the pause. Neither costs money.
#include "battle/jobs.h"
#include "orders/dragging.h"
#include "platform/random.h"
#include "state/battlefield.h"
#include "state/feedback.h"
#include "state/later.h"
#include "state/measure.h"
#include "state/structures.h"

namespace standto {
namespace {

// Each move of the finger adds one, so a damaged wall shimmers under the tool.
void highlight(const Wall& wall, Vec2 offset, Vec2 size, Millis time) {
    // Dead walls are left alone, and an undamaged one only has its usual tint put back. The green
    // box is for walls with something to repair.
    if (wall.isDead) return;
    if (!wall.isDamaged()) return refreshIconTint(wall);
    const Object box = roundedRectangle(wall.position() + offset, size, 8).scale(wall.sprite.scale().x);
    fadeAway(game.flourishes.add(box.tint(green).alpha(0.2).in(game.alertGroup)), time);
}

void highlightJobsUnder(Bounds hitPart) {
    const auto isUnder = [hitPart](Object part) { return hasOverlapped(hitPart, part.contentBounds()); };
    for (const Barricade& barricade : game.barricade) {
        if (isUnder(barricade.handle())) highlight(barricade, {-5, 5}, {68, 70}, 500ms);
    }
    for (const Obstacle& obstacle : game.obstacle) {
        if (isUnder(obstacle.icon)) highlight(obstacle, {-10, 0}, {64, 70}, 800ms);
    }
    // Goals are tinted whether or not they need work. The tint wears off after a second, or sooner
    // if the tool is dropped, since dropOnJob refreshes every goal.
    for (EnemyGoal& goal : game.enemyGoal) {
        if (!isUnder(goal.footprint)) continue;
        goal.icon.tint(green);
        afterWith(1000ms, goal, refreshIconTint);
    }
}

Bounds hotSpotOf(Object tool) {
    const Vec2 centre = tool.contentBounds().centre();
    return {centre.x - 2.5, centre.y - 2.5, centre.x + 2.5, centre.y + 2.5};
}

// The first match wins, in the order barricades, obstacles, goals. Walls must be damaged and not
// dead, while a goal needs only the overlap. Null means that there is no job here.
Structure* jobUnder(Object tool) {
    const auto needsWork = [](const Wall& wall) { return !wall.isDead && wall.isDamaged(); };
    for (Barricade& barricade : game.barricade) {
        if (needsWork(barricade) && hasOverlapped(tool, barricade.handle())) return &barricade;
    }
    for (Obstacle& obstacle : game.obstacle) {
        if (needsWork(obstacle) && hasOverlapped(tool, obstacle.icon)) return &obstacle;
    }
    for (EnemyGoal& goal : game.enemyGoal) {
        if (hasOverlapped(tool, goal.hotSpot)) return &goal;
    }
    return nullptr;
}

void orderRepair(Structure& job, Unit& unit) {
    assignJob(unit, job);
    positionUnitByTask(job, unit);
}

// An obstacle that already has a worker is refused before anything is assigned.
void orderEmergencyRepair(Structure& job, Unit& unit) {
    if (job.objType == ObjType::obstacle && job.isBeingWorkedOnBy != 0) {
        return genericTextWarning("NO SAFE SPACE!!");
    }
    // One roll serves both axes, so men sent to a goal spread along a diagonal: a roll of 40 puts
    // the spot 40 across and 40 down from its position.
    const double alongDiagonal = job.objType == ObjType::enemyGoal ? roll(-100, 100) : 0;
    assignJob(unit, job);
    // The job was assigned before a place was found, so a failure has to end it again, or he would
    // keep a job he is not at.
    if (!positionUnitByEmergencyTask(job.position() + Vec2{alongDiagonal, alongDiagonal}, unit)) endJob(unit);
}

// The order is a template argument because ToolRule is a plain function pointer and could not
// carry it as a capture.
template <void (*order)(Structure&, Unit&)>
void dropOnJob(Object tool) {
    for (const EnemyGoal& goal : game.enemyGoal) refreshIconTint(goal);
    Unit* unit = pickBestBuilder(onField(tool.position()));
    // The soldier is picked before the job is looked for, so this warning can come up over empty
    // ground. With a soldier but no job, nothing happens.
    if (!unit) return genericTextWarning("NO UNITS AVAILABLE!!");
    if (Structure* job = jobUnder(tool)) order(*job, *unit);
}

} // namespace

bool dragFixUp(const DragTool& tool, const Touch& touch) {
    return dragTool(tool, touch, dropOnJob<orderRepair>,
                    [](Object held) { highlightJobsUnder(hotSpotOf(held)); });
}

bool inGameEmergencyRepair(const DragTool& tool, const Touch& touch) {
    return dragTool(tool, touch, dropOnJob<orderEmergencyRepair>,
                    [](Object held) { highlightJobsUnder(held.contentBounds()); });
}

} // namespace standto
