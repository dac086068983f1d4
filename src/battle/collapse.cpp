/*
 * Turns lost health into visible wear and, at zero, into debris and removal. Outhouses are checked
 * at once when asked for, while each wall gets its own delayed check at a random moment within the
 * next second, which spreads the work and the noise. A fallen wall stays in its collection while
 * its debris flies and is then removed by its number.
 */
#include "battle/collapse.h"

#include "platform/random.h"
#include "state/battlefield.h"
#include "state/buildings.h"
#include "state/effects.h"
#include "state/later.h"
#include "state/sounds.h"
#include "state/structures.h"
#include "state/walls.h"

namespace standto {
namespace {

void leaveRubble(const Structure& structure) {
    makeDamagedBuildingDebris(game.damagedBuildingDebris.nextNumber(), structure.position());
}

void checkOutHouse(int number, int warningChance) {
    const EnemyGoal* outHouse = game.enemyGoal.find(number);
    // One that has fallen was erased by its number, so later ticks find nothing here and leave.
    if (!outHouse) return;
    // The warning is a matter of chance on each call: with 20 it sounds in about one tick out of
    // twenty while health is below 100.
    if (outHouse->health < 100 && oneIn(warningChance)) playAudioFile("farmHouseNearlyDestroyed.mp3");
    if (outHouse->health > 0) return;

    debrisShower(outHouse->position(), ObjType::obstacle, Size::small);
    buildingStruckFX(*outHouse);
    smokeCircle(outHouse->position(), {0.6, 0.4, 0.3, 0.3});
    leaveRubble(*outHouse);
    removeEnemyGoal(number);
}

void showWear(const Wall& wall) {
    // A wall at 0.96 keeps its look and one at 0.94 is tinted, so the first scratches do not show.
    if (wall.soundness() < 0.95) tintByHealth(wall);
}

void checkObstacle(Obstacle& obstacle) {
    if (obstacle.health > 0) return showWear(obstacle);
    debrisShower(obstacle.position(), ObjType::obstacle, Size::large);
    leaveRubble(obstacle);
    // Until this second is over the obstacle is still found by its number, with its health at or
    // below zero.
    afterWith(1000ms, obstacle, [](const Obstacle& fallen) { removeObstacle(fallen.myNumber); });
}

void checkBarricade(Barricade& barricade) {
    if (barricade.health > 0) return showWear(barricade);
    debrisShower(barricade.position(), ObjType::barricade, Size::small);
    afterWith(200ms, barricade, [](const Barricade& fallen) { removeBarricade(fallen.myNumber); });
}

} // namespace

void checkOutHouses() {
    checkOutHouse(2, 20);
    checkOutHouse(3, 40);
}

void scheduleWallChecks() {
    for (Obstacle& obstacle : game.obstacle) afterWith(rollMillis(0, 1000), obstacle, checkObstacle);
    for (Barricade& barricade : game.barricade) afterWith(rollMillis(0, 1000), barricade, checkBarricade);
}

// Only the show: it takes no health off, so a caller that deals damage subtracts it itself.
void buildingStruckFX(const EnemyGoal& goal) {
    blackSmoke(goal.position(), 20);
    debrisShower(goal.position(), ObjType::enemyGoal, Size::large);
    playAudioFile("crash.wav");
    screenShakes();
}

} // namespace standto
