/*
 * Chooses a soldier for a job and a spot to do it from, then hands him to the walking code. The
 * spot is either rolled from eight round a structure or is the first unclaimed one of three near a
 * point. Both ways meet in one routine that puts his move cursor on the spot and then starts the
 * walk; that order matters, because the walk reads its destination from the cursor.
 */
#include "battle/jobs.h"

#include <algorithm>

#include "battle/movement.h"
#include "platform/random.h"
#include "state/feedback.h"
#include "state/game_state.h"
#include "state/measure.h"

namespace standto {
namespace {

using WorkSpots = std::array<Vec2, 8>;

// Offsets from the structure's position, as in the two tables below. Those of the farmhouse lie
// much further out.
constexpr WorkSpots barricadeSpots{
    {{60, 0}, {60, 50}, {0, 50}, {-70, 50}, {-70, -30}, {-70, -50}, {0, -50}, {60, -50}}};
constexpr WorkSpots obstacleSpots{
    {{60, 0}, {60, 50}, {0, 50}, {-60, 50}, {-60, -30}, {-60, -50}, {0, -50}, {60, -50}}};
constexpr WorkSpots farmhouseSpots{
    {{-200, 0}, {200, 0}, {-200, -100}, {200, -100}, {200, -150}, {200, 150}, {-200, -150}, {-200, 150}}};

const WorkSpots& workSpotsOf(const Structure& structure) {
    if (structure.objType == ObjType::barricade) return barricadeSpots;
    // The farmhouse is told by its address and not by its type, so a copy of it would get the
    // spots of an obstacle.
    return &structure == &farmhouse() ? farmhouseSpots : obstacleSpots;
}

using TrialSpots = std::array<Vec2, 3>;

// By row and column of the field; they lie on the side that faces its middle.
constexpr TrialSpots shelteredSpots[3][3] = {
    {{{{-6, 64}, {48, 48}, {64, 0}}}, {{{-64, 48}, {0, 48}, {64, 48}}}, {{{-64, -24}, {-64, 32}, {-12, 64}}}},
    {{{{48, 64}, {64, 0}, {48, -64}}}, {}, {{{-48, -64}, {-64, 0}, {-48, 64}}}},
    {{{{64, 12}, {48, -40}, {0, -64}}},
     {{{-64, -48}, {0, -48}, {64, -48}}},
     {{{0, -64}, {-64, -48}, {-64, 0}}}},
};

// Which of three bands a coordinate lies strictly within.
std::optional<int> bandOf(double value, double centre, double halfMiddle) {
    // With a centre of 1000 and a half-middle of 170 the bands are 0 to 830, 830 to 1170 and 1170
    // to 2000. So 900 gives band 1, while 830 exactly, or a value outside, gives none.
    const double bounds[] = {0, centre - halfMiddle, centre + halfMiddle, centre + 1000};
    for (int band = 0; band < 3; ++band) {
        if (bounds[band] < value && value < bounds[band + 1]) return band;
    }
    return std::nullopt;
}

TrialSpots trialSpotsAt(Vec2 at) {
    const auto row = bandOf(at.y, mapCentreY, 170);
    const auto column = bandOf(at.x, mapCentreX, 225);
    // Outside the bands the three offsets are all zero, as they are in the middle cell of the
    // table, so the only spot tried is the point itself.
    return row && column ? shelteredSpots[*row][*column] : TrialSpots{};
}

// A soldier's cursor marks where he is or will be.
bool isSpokenFor(Vec2 spot) {
    // The overlap test needs a real object, so a small one is put up for the length of the test
    // and must be removed before returning.
    const Object probe = rectangle(spot, {5, 5}).in(game.pauseOverlayGroup);
    const bool isTaken = std::ranges::any_of(
        game.unit, [&](const Unit& unit) { return hasOverlapped(probe, unit.selectedUnit); });
    probe.remove();
    return isTaken;
}

bool isFree(const Unit& unit) {
    // A man in a melee still counts as free; the walk he is then given breaks the fight off.
    return !unit.isResting && !unit.isWorking && !unit.isMoving && !unit.isHeadingForANap;
}

void sendToWork(Unit& unit, Vec2 spot, Vec2 lookingAt, double cursorAlpha) {
    unit.selectedUnit.at(spot).alpha(cursorAlpha);
    unit.isMoving = true; // which makes it a re-route, with a call of its own
    unit.isWorking = false;
    // The walk does not turn him by itself, so his facing is set first. In an emergency he looks
    // at the point and not at the spot beside it.
    unit.facing = getImageRotation(unit.position(), lookingAt);
    acknowledgeOrder(3);
    walkToCursor(unit);
}

} // namespace

Unit* pickBestBuilder(Vec2 at) {
    Unit* best = nullptr;
    for (Unit& unit : game.unit) {
        if (!isFree(unit)) continue;
        // The strict comparison keeps the earlier soldier when two are equally near. With nobody
        // free the result stays null, which the caller has to expect.
        if (!best || getDistance(unit.position(), at) < getDistance(best->position(), at)) best = &unit;
    }
    return best;
}

void positionUnitByTask(const Structure& structure, Unit& unit) {
    const Vec2 spot = structure.position() + pickOne(workSpotsOf(structure));
    sendToWork(unit, spot, spot, touchable);
}

bool positionUnitByEmergencyTask(Vec2 at, Unit& unit) {
    for (Vec2 offset : trialSpotsAt(at)) {
        // Spots are tried in table order, so the first entry of a cell is the preferred one.
        if (isSpokenFor(at + offset)) continue;
        sendToWork(unit, at + offset, at, 0.5);
        acknowledgeOrder(5);
        return true;
    }
    genericTextWarning("NO SPACE TO GET IN!!");
    return false;
}

} // namespace standto
