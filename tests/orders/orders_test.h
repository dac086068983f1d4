// What the tests of the player's orders share: open ground to stand on, and the gestures of an order.
#pragma once

#include "game_test.h"
#include "state/battlefield.h"
#include "state/hud.h"
#include "state/later.h"
#include "state/panels.h"
#include "state/structures.h"

namespace standto {

// In view, clear of the obstacles, and under neither the card nor the barricade panel.
inline constexpr Vec2 yard{1700, 1420};
inline constexpr Vec2 gate{1820, 1520};
inline constexpr Vec2 lane{1700, 1640};

// On the screen.
inline constexpr Vec2 cardExit{360, 140};
inline constexpr Vec2 restButton{324, 399};
inline constexpr Vec2 starStrip{210, 524};
inline constexpr Vec2 sharpShooterButton{270, 140};
inline constexpr Vec2 musterButton{64, 408};

class OrdersTest : public GameTest {
protected:
    void tapField(Vec2 point) { play.tap(onScreen(point)); }

    // Picks up his cursor wherever it lies, and holds it over a battlefield point.
    void holdCursorOver(const Unit& unit, Vec2 point) {
        const Vec2 grip = onScreen(unit.selectedUnit.position());
        play.press(grip);
        play.move(grip + Vec2{20, 0});
        play.move(onScreen(point) + Vec2{0, dragOffsetY});
    }

    void send(const Unit& unit, Vec2 point) {
        holdCursorOver(unit, point);
        play.release();
    }

    void openCard(const Unit& unit) {
        tapField(unit.position());
        ASSERT_TRUE(shows("newBritInfoPanel.png"));
    }

    void sendToBed(const Unit& unit) {
        openCard(unit);
        play.tap(restButton);
        play.tap(cardExit);
    }

    static void setToWork(Unit& unit, Structure& job) {
        assignJob(unit, job);
        unit.isWorking = true;
    }

    // For rules that are not about what the planning ticks earn, tire and mend meanwhile.
    void planInPeace(int level = 1) {
        planLevel(level);
        game.planningStageLoopTimer.cancel();
    }
};

} // namespace standto
