/*
 * Carries one soldier through a planning tick: warnings, forced rest, promotion, then work or
 * sleep. Work tires him on every tick, but his effort only mends on ticks where `loopCycleCounter`
 * is 1, and sleep only counts on the others. The effort is worked out at the tick, while a
 * barricade's repair and the hammering sounds follow after random delays.
 */
#include "flow/planning_work.h"

#include "battle/repair.h"
#include "battle/rest.h"
#include "battle/upkeep.h"
#include "platform/random.h"
#include "state/later.h"
#include "state/soldier_display.h"
#include "state/sounds.h"
#include "state/stats_display.h"
#include "state/structures.h"

namespace standto {
namespace {

struct FixingSound {
    int upToRoll; // of 40; above the last there is silence
    const char* file;
};

using FixingSounds = std::array<FixingSound, 5>;

// The first row that reaches the draw wins, so the limits must rise. Here 1 to 20 gives the first
// file, 21 to 23 the second, and 28 to 40 nothing.
constexpr FixingSounds wallSounds{
    {{20, "fixing.mp3"}, {23, "fixing2.mp3"}, {25, "fixing3.mp3"}, {26, "fixing4.mp3"}, {27, "fixing5.mp3"}}};
constexpr FixingSounds buildingSounds{
    {{18, "fixing.mp3"}, {19, "fixing4.mp3"}, {20, "fixing5.mp3"}, {23, "fixing2.mp3"}, {25, "fixing3.mp3"}}};

bool isWorkTick() {
    return game.loopCycleCounter == 1;
}

void playFixingSound(const FixingSounds& sounds) {
    const int draw = roll(1, 40);
    for (const auto& [upToRoll, file] : sounds) {
        if (draw <= upToRoll) return playAudioFile(file);
    }
}

void repairStep(const Unit& unit, Structure& job, int fixAmount) {
    if (!job.isDamaged()) return finishRepair(job);
    // `fixLevel` counts twice, here and within the effort. On rest ticks the effort is 0, yet a
    // sound is still scheduled.
    mend(job, fixAmount * unit.fixLevel);
    const FixingSounds& sounds = job.objType == ObjType::enemyGoal ? buildingSounds : wallSounds;
    // Holding `sounds` by reference works because both tables last as long as the program.
    afterInLevel(rollMillis(0, 2000), [&sounds] { playFixingSound(sounds); });
}

// Gives how much of a repair the effort is good for.
int putInEffort(Unit& unit) {
    showFatigue(unit);
    // Fatigue 40 with `fixLevel` 3 gives 90 - 40 + 30 = 80, which `repairStep` turns into 240. The
    // floor of 0 keeps an exhausted man from undoing repairs. It is taken before `learnFromWork`,
    // so anything learned now counts from the next effort.
    const int fixAmount = std::max(0, 90 - unit.fatigue + 10 * unit.fixLevel);
    const int learned = learnFromWork(unit);
    if (learned > 0 || unit.fatigue > 80) {
        const Colour colour = learned == 2 ? white : grey(learned == 1 ? 0.7 : 0.5);
        statsDisplay(unit.position() + Vec2{70, 30}, fixAmount, colour, Stat::fixAmount);
    }
    return fixAmount;
}

void workStep(Unit& unit) {
    tireFromWork(unit);
    const int fixAmount = isWorkTick() ? putInEffort(unit) : 0;
    setUnitAction(unit, Action::fix);

    if (unit.workingOnBarricadeID > 0) {
        // Spread out, so that a gang on one barricade does not hammer as one man.
        afterWith(rollMillis(1, 4750), unit, [fixAmount](const Unit& builder) {
            // The barricade is looked up when the delay ends, since by then it may be gone or the
            // builder may have another job.
            if (Barricade* job = game.barricade.find(builder.workingOnBarricadeID)) {
                repairStep(builder, *job, fixAmount);
            }
        });
    } else if (Structure* job = jobOf(unit)) {
        repairStep(unit, *job, fixAmount);
    }
}

void warnOnce(bool isDue, bool& done, const char* icon, Vec2 at) {
    if (done || !isDue) return;
    // Set when the icon is scheduled, not when it appears, or the ticks in between would schedule
    // more.
    done = true;
    afterInLevel(rollMillis(1000, 5000), [=] { raiseWarningIcon(icon, at); });
}

void promote(Unit& unit) {
    if (unit.levelStars < maximumStars) return awardStar(unit);
    // With no star left to give, experience is held at 100 instead of growing on.
    unit.experience = 100;
}

} // namespace

void planningUpkeep(Unit& unit) {
    warnOnce(isWounded(unit), unit.healthWarningDone, "warningHealth.png", unit.position());
    warnOnce(isLowOnAmmo(unit), unit.ammoWarningDone, "warningAmmo.png", unit.position());
    // A soldier on the move still gets his warnings, but neither works, rests nor is promoted.
    if (unit.isMoving) return;

    if (unit.fatigue >= 99) forceUnitToRest(unit);
    if (unit.experience >= 100) promote(unit);
    createUnitIconsAndInfoBars(unit);
    if (unit.isWorking) workStep(unit);

    if (isWorkTick()) return;
    if (unit.isResting) {
        // Tested again because `workStep` may have tired him since the check at 99.
        restingGuysGetSleep(unit);
    } else if (unit.fatigue >= 100) {
        forceUnitToRest(unit);
    }
}

} // namespace standto
