// A field on which nothing happens unless the test makes it.
#pragma once

#include "game_test.h"

namespace standto {

// Well clear of the farm, its tiles and its obstacles.
inline constexpr Vec2 openGround{2500, 1500};

inline auto IsBetween(double low, double high) {
    return testing::AllOf(testing::Ge(low), testing::Le(high));
}

inline bool isIdle(const Unit& unit) {
    return unit.currentAction == Action::wait || unit.currentAction == Action::wait2;
}

namespace inspect {

inline void PrintTo(const Live& live, std::ostream* out) {
    *out << live.objects << " objects, " << live.tweens << " tweens, " << live.timers << " timers, "
         << live.bodies << " bodies, " << live.sounds << " sounds";
}

} // namespace inspect

class FieldTest : public GameTest {
protected:
    // The first level's planning stage with its loop stopped, once its banner and bars have faded.
    void SetUp() override {
        planLevel();
        game.planningStageLoopTimer.cancel();
        play.wait(5000ms);
    }
};

} // namespace standto
