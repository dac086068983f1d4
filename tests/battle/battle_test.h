// An attack with no wave and no obstacles, into which a test puts what it needs.
#pragma once

#include "battle/movement.h"
#include "battle/rest.h"
#include "state/field_test.h"
#include "state/later.h"
#include "state/measure.h"
#include "state/structures.h"
#include "state/walking.h"
#include "state/walls.h"

namespace standto {

inline Unit& placeUnarmed(Vec2 at) {
    Unit& unit = placeSoldier(at);
    unit.ammoCount = 0;
    return unit;
}

inline Unit& placeSleeper(Vec2 at) {
    Unit& unit = placeSoldier(at);
    unit.fatigue = 90;
    forceUnitToRest(unit);
    return unit;
}

inline Unit& placeWorker(Structure& job, Vec2 at = {500, 500}) {
    Unit& unit = placeUnarmed(at);
    assignJob(unit, job);
    unit.isWorking = true;
    return unit;
}

// It stays where it is put.
inline Zombie& placeStanding(Vec2 at, int health, ObjType kind = ObjType::normalZombie) {
    Zombie& zombie = placeZombie(at, kind);
    zombie.health = health;
    cancelWalk(zombie);
    return zombie;
}

inline void sendTo(Unit& unit, Vec2 destination) {
    unit.facing = getImageRotation(unit.position(), destination);
    unit.selectedUnit.at(destination);
    walkToCursor(unit);
}

class BattleTest : public GameTest {
protected:
    // Soldier 1 stands out of the way, so that the attack is not lost for want of men.
    void SetUp() override {
        planLevel();
        for (const Obstacle& obstacle : game.obstacle) removeObstacle(obstacle.myNumber);
        placeUnarmed({100, 2900});
        fightAlone();
    }

    // Stops just after the last of them, before the work that it has scheduled.
    void runTicks(int count) {
        const int last = game.currentTick + count;
        while (game.currentTick < last && inSession(PlaySession::gameInProgress)) play.wait(stepLength);
    }

    // One tick, and the shots and blows that it schedules.
    void runRound() {
        runTicks(1);
        play.wait(1000ms);
    }

    // Long enough for sensors to report, and too short for anyone to get anywhere.
    void touchOff() { play.wait(50ms); }
};

} // namespace standto
