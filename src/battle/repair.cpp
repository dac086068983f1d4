/*
 * Raises the health of a structure and redraws its bar, sets its workers free once it is whole,
 * and settles the worker's side of the job: fatigue is charged and experience is paid, both
 * reckoned from the state he is in.
 */
#include "battle/repair.h"

#include "platform/random.h"
#include "state/effects.h"
#include "state/feedback.h"
#include "state/game_state.h"
#include "state/health_bars.h"
#include "state/soldiers.h"
#include "state/sounds.h"
#include "state/stats_display.h"
#include "state/structures.h"

namespace standto {

void mend(Structure& structure, int amount) {
    structure.health += amount;
    tintByHealth(structure);
    if (structure.objType == ObjType::enemyGoal) {
        updateEnemyGoalHealthBar(structure);
    } else {
        updateWallHealthBar(structure);
    }
    buildDustFX(structure.position());
    jiggle(structure);
}

void finishRepair(Structure& structure) {
    untint(structure);
    if (oneIn(3)) playAudioFile("jobDone.mp3");
    releaseWorkers(structure, Action::wait);
    if (structure.objType == ObjType::enemyGoal) {
        // A wall's health is left alone here, so one that was mended past its maximum keeps the
        // surplus.
        structure.health = structure.maxHealth;
    } else {
        goodNewsRing(structure.position(), yellow, game.infoGroup);
    }
}

void tireFromWork(Unit& unit) {
    // At fix level 1 and health level 1 a turn of work costs 5. From a sum of 7 upwards it is
    // free, and the floor of 0 keeps a skilled man from recovering by working.
    unit.fatigue += std::max(0, 7 - unit.fixLevel - unit.healthLevel);
}

int learnFromWork(Unit& unit) {
    const int points = unit.fatigue < 35 ? 2 : unit.fatigue > 35 && unit.fatigue < 80 ? 1 : 0;
    if (points == 0) return 0;
    gainExperience(unit, points);
    const Colour colour = points == 2 ? yellow : Colour{0.5, 0.5, 0};
    statsDisplay(unit.position() + Vec2{-10, -20}, unit.experience, colour, Stat::experience);
    return points;
}

} // namespace standto
