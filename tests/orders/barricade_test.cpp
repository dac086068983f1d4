/*
 * Checks how a barricade is dragged, upgraded and manned, and which zombies go on breaking it
 * after it has been moved. The first fixture stops the planning ticks, so that they neither earn
 * nor mend behind a test's back. The second adds a running attack, and its tests keep to one
 * order: place barricades and zombies, pause with the handles freed, carry a handle and release
 * it, resume, and clear the field for the next case.
 */
#include "orders/orders_test.h"
#include "state/walls.h"
#include "state/zombies.h"

namespace standto {
namespace {

constexpr Vec2 upgradeStrip{130, 330};
constexpr Vec2 panelExit{414, 140};

class BarricadeOrders : public OrdersTest {
protected:
    void SetUp() override { planInPeace(); }

    // Leaves the pointer down, so the caller must release it. The barricade lands 50 screen units
    // above the pointer, which is therefore held that far below the point.
    void holdHandleOver(const Barricade& barricade, Vec2 point) {
        play.press(onScreen(barricade.position()));
        play.move(onScreen(point) + Vec2{0, 50});
    }
};

TEST_F(BarricadeOrders, ADragMovesItToFreeGroundAndLeavesItsBuilderIdle) {
    Barricade& barricade = placeBarricade(gate, 100);
    Unit& builder = placeSoldier(yard);
    setToWork(builder, barricade);

    holdHandleOver(barricade, lane);
    // While the handle is held the picture stays behind; the release moves it, together with the
    // icon and the handle.
    EXPECT_EQ(barricade.sprite.position(), gate);
    play.release();
    EXPECT_TRUE(heard("placeObject.aiff"));
    for (Object part : {barricade.sprite, barricade.icon, barricade.handle()}) {
        EXPECT_THAT(part.position(), IsAt(lane));
    }
    // Barricade and soldier each keep their own record of the job, so both must be cleared; 0
    // stands for no worker.
    EXPECT_EQ(barricade.isBeingWorkedOnBy, 0);
    EXPECT_FALSE(builder.isWorking);
    EXPECT_EQ(jobOf(builder), nullptr);
}

TEST_F(BarricadeOrders, ItSnapsBackFromTakenGround) {
    const Barricade& barricade = placeBarricade(gate);
    // Another barricade, a soldier and an obstacle each take their ground. All three stay for the
    // whole loop, which needs no reset because a refused drop leaves the barricade at the gate.
    for (Vec2 taken :
         {placeBarricade(lane).position(), placeSoldier(yard).position(), game.obstacle[17].position()}) {
        holdHandleOver(barricade, taken);
        EXPECT_EQ(barricade.handle().tint(), red);
        play.release();
        EXPECT_EQ(barricade.position(), gate);
        EXPECT_EQ(barricade.handle().position(), gate);
        EXPECT_FALSE(inspect::focus().exists());
    }
}

TEST_F(BarricadeOrders, AReleaseWithinTenUnitsOpensItsPanelInsteadOfMovingIt) {
    const Barricade& barricade = placeBarricade(gate);
    holdHandleOver(barricade, gate + Vec2{9, 0});
    play.release();
    EXPECT_EQ(barricade.position(), gate);
    ASSERT_TRUE(shows("barricadeUpagradePanel.png"));
    play.tap(panelExit);

    // The limit itself counts as a move: a drop 9 units away is still a tap, one 10 units away is
    // not.
    holdHandleOver(barricade, gate + Vec2{10, 0});
    play.release();
    EXPECT_THAT(barricade.position(), IsAt(gate + Vec2{10, 0}));
    EXPECT_FALSE(shows("barricadeUpagradePanel.png"));
}

TEST_F(BarricadeOrders, OneThatLiesUnderAButtonOfTheHudDoesNotTakeItsTap) {
    // The battle button comes last because its tap starts the attack, which also proves below that
    // the tap reached the button.
    for (Vec2 button : {musterButton, settingsSpot, battleButtonSpot}) {
        placeBarricade(onField(button));
        play.tap(button);
        ASSERT_FALSE(isOpen(Panel::barricadeUpgrade));
    }
    EXPECT_EQ(game.playSession, PlaySession::gameInProgress);
}

TEST_F(BarricadeOrders, EachUpgradeHasItsPriceAndRaisesOnlyTheFullHealth) {
    const Barricade& barricade = placeBarricade(gate);
    // Clears the tint left by the placing, so that the shade of red checked in the loop must have
    // been set since.
    untint(barricade);
    tapField(gate);
    for (const auto& [price, maxHealth] : {std::pair{250, 1000}, {500, 1500}, {750, 2000}, {1250, 3000}}) {
        SCOPED_TRACE(price);
        // One coin short is refused and costs nothing, while the exact price is enough and leaves
        // 0.
        game.money = price - 1;
        play.tap(upgradeStrip);
        EXPECT_TRUE(shows("Not Enough Money!"));
        EXPECT_EQ(game.money, price - 1);
        EXPECT_EQ(barricade.icon.tint(), (Colour{barricade.soundness(), 0, 0}));

        game.money = price;
        play.tap(upgradeStrip);
        EXPECT_EQ(game.money, 0);
        EXPECT_EQ(barricade.maxHealth, maxHealth);
        play.wait(1100ms);
    }
    // Still the health it was placed with, now a sixth of the full 3000: the upgrades themselves
    // mend nothing.
    EXPECT_EQ(barricade.health, 500);
    EXPECT_THAT(shownImage("levelProgressMarker.png").position(), IsAt(Vec2{424, 490}));

    game.money = 5000;
    play.tap(upgradeStrip);
    EXPECT_TRUE(shows("You're maxed-up"));
    play.tap(panelExit);
    EXPECT_EQ(game.moneyText.words(), "5000");

    tapField(gate);
    EXPECT_TRUE(shows("Barricade is already maxed out"));
    EXPECT_FALSE(shows("barricadeUpagradePanel.png"));
}

TEST_F(BarricadeOrders, EachUpgradeSendsTheNearestIdleSoldierWhileTheSquadCannotBeTouched) {
    const Barricade& barricade = placeBarricade(gate);
    const Unit& far = placeSoldier(lane);
    // From the gate, yard is about 156 units away (120 across, 100 up) and lane about 170 (120
    // across, 120 down), so this one is the nearest by a narrow margin.
    const Unit& near = placeSoldier(yard);
    tapField(gate);
    // With the upgrade panel open, a tap on a soldier must not bring up his card.
    tapField(yard);
    EXPECT_FALSE(infoPanelOpen());

    play.tap(upgradeStrip);
    EXPECT_TRUE(worksOn(near, barricade));
    EXPECT_FALSE(far.isMoving);
    play.tap(upgradeStrip);
    // By now both soldiers have been sent, so the third upgrade finds nobody idle and still goes
    // through.
    play.tap(upgradeStrip);
    EXPECT_EQ(barricade.level, 3);
    // The barricade holds the number of one worker, here the last one sent, yet the first soldier
    // keeps at his repair too.
    EXPECT_EQ(barricade.isBeingWorkedOnBy, far.myNumber);
    play.wait(3000ms);
    EXPECT_EQ(near.currentAction, Action::fix);
    EXPECT_EQ(far.currentAction, Action::fix);
}

// A paused attack in which the barricades can be handled, as a potion panel closed in the pause leaves them.
// The field is clear of obstacles, and the one soldier cannot fire.
class BarricadesInAPause : public BarricadeOrders {
protected:
    static constexpr Vec2 clearGround{1600, 1300};
    static constexpr Vec2 roadside{1950, 1700};

    void SetUp() override {
        BarricadeOrders::SetUp();
        for (const Obstacle& obstacle : game.obstacle) removeObstacle(obstacle.myNumber);
        // A shot could kill a zombie that a test is still watching.
        placeSoldier(yard).ammoCount = 0;
        fightAlone();
    }

    void pauseAndFree() {
        pause();
        showBarricadeHandles();
    }

    // Long enough for the sensors to report.
    void carryHandleTo(Vec2 point) {
        play.move(onScreen(point) + Vec2{0, 50});
        play.wait(50ms);
    }

    // Resumes, and tells whether the zombie stands where it was after half a second.
    bool standsAfterTheResume(const Zombie& zombie) {
        const Vec2 held = zombie.position();
        fight();
        play.wait(500ms);
        // Both are needed: the flag is what the game believes, and the unchanged position shows
        // that the zombie keeps to it.
        return zombie.isHalted && zombie.position() == held;
    }

    // The cases of a table share one field and one running attack, so whatever a case has placed
    // must go before the next begins.
    void clearUp() {
        for (const Zombie& zombie : game.zombie) removeZombie(zombie.myNumber);
        for (const Barricade& barricade : game.barricade) removeBarricade(barricade.myNumber);
    }
};

TEST_F(BarricadesInAPause, AHandleDraggedOverAZombieDoesNotHoldItOnceItIsLetGo) {
    const struct {
        const char* drag;
        // The soldier stands at yard, so a drop there is refused and sends the handle back to the
        // gate.
        Vec2 dropAt;
        bool breaksAnother;
    } drags[] = {{"sent back from taken ground", yard, false},
                 {"set down on clear ground", clearGround, false},
                 {"sent back, from one that breaks another barricade", yard, true}};
    for (const auto& [drag, dropAt, breaksAnother] : drags) {
        SCOPED_TRACE(drag);
        const Barricade& dragged = placeBarricade(gate);
        const Barricade* other = breaksAnother ? &placeBarricade(roadside) : nullptr;
        const Zombie& zombie = placeZombie(roadside + Vec2{30, 0});
        pauseAndFree();
        ASSERT_EQ(zombie.isHalted, breaksAnother);

        play.press(onScreen(dragged.position()));
        carryHandleTo(zombie.position());
        ASSERT_EQ(zombie.myBarricadeTarget, Ref<Barricade>(dragged)) << "the handle carries the body";
        carryHandleTo(dropAt);
        play.release();

        // A zombie caught by the passing handle must walk on, unless another barricade was holding
        // it before the drag.
        EXPECT_EQ(standsAfterTheResume(zombie), breaksAnother);
        // Read after the half second of attack that the check above has used; the next 2.5 s must
        // cost this barricade health and leave the dragged one at 500.
        const int otherHealth = other ? other->health : 0;
        play.wait(2500ms);
        EXPECT_EQ(dragged.health, 500);
        if (other) {
            EXPECT_LT(other->health, otherHealth);
        }
        clearUp();
    }
}

TEST_F(BarricadesInAPause, OneMovedAwayIsBrokenOnlyByTheZombiesThatStillStandAgainstIt) {
    const struct {
        const char* move;
        // The zombie stands 30 units to the right of the gate. A move of 20 units up leaves it
        // about 36 from the barricade, still against it; from clearGround it is over 300 away.
        Vec2 to;
        bool standsAgainstIt;
    } moves[] = {{"far away", clearGround, false},
                 {"a little way", gate + Vec2{0, -20}, true},
                 {"and sent back from taken ground", yard, true}};
    for (const auto& [move, to, standsAgainstIt] : moves) {
        SCOPED_TRACE(move);
        const Barricade& barricade = placeBarricade(gate);
        const Zombie& zombie = placeZombie(gate + Vec2{30, 0});
        pauseAndFree();
        ASSERT_TRUE(zombie.isHalted);
        play.press(onScreen(barricade.position()));
        carryHandleTo(to);
        play.release();
        // Read before the resume, so that damage done in the first half second counts as well.
        const int health = barricade.health;

        EXPECT_EQ(standsAfterTheResume(zombie), standsAgainstIt);
        play.wait(2500ms);
        EXPECT_EQ(barricade.health < health, standsAgainstIt);
        clearUp();
    }
}

} // namespace
} // namespace standto
