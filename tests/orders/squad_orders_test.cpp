/*
 * Drives the orders for the whole squad and for a sharpshooter through taps on a running game,
 * then reads the game state back. The muster tests tap one button in peace and in a pause and
 * compare where each soldier ends up. The sharpshooter tests share a squad of two built in SetUp,
 * and shoot() turns a tap into hit or miss by comparing the zombie's health. Game time passes
 * through play.wait, so the order of taps and waits is part of each case.
 */
#include "battle/rest.h"
#include "orders/orders_test.h"
#include "state/soldiers.h"
#include "state/walking.h"

namespace standto {
namespace {

using Mustering = OrdersTest;

TEST_F(Mustering, ARollCallDrawsUpTheWholeSquadInRowsOfTenWhateverItWasDoing) {
    planInPeace();
    for (int k = 0; k < 13; ++k) placeSoldier(lane + Vec2{0, 70.0 * k});
    removeUnit(3);
    sendToBed(game.unit[1]);
    play.wait(4000ms);
    ASSERT_TRUE(game.unit[1].isNappingInABed);
    setToWork(game.unit[2], farmhouse());

    play.tap(musterButton);
    EXPECT_TRUE(heard("trumpetCall.mp3"));
    EXPECT_EQ(farmhouse().isBeingWorkedOnBy, 0);
    play.wait(8000ms);
    // Places go by order in the squad, not by number, with 60 between columns and rows. With
    // number 3 gone, soldier 4 is third and stands at 1200 + 2 * 60 = 1320, soldier 11 is tenth at
    // 1740, and soldier 13 is twelfth, so he is second in the next row.
    for (const auto& [number, square] :
         {std::pair{1, Vec2{1200, 1990}}, {4, {1320, 1990}}, {11, {1740, 1990}}, {13, {1260, 2050}}}) {
        EXPECT_THAT(game.unit[number].position(), IsAt(square)) << number;
    }
    for (const Unit& unit : game.unit) EXPECT_FALSE(unit.isResting || unit.isWorking || unit.isMustered);
    EXPECT_THAT(onField(screenCentre), IsAt(Vec2{1500, 1990}));
}

TEST_F(Mustering, TheSecondTapPostsFourSoldiersOneToEachSide) {
    planInPeace();
    for (int k = 0; k < 4; ++k) placeSoldier(lane);
    play.tap(musterButton);
    play.tap(musterButton);
    play.wait(8000ms);

    // Each post is a box in which a soldier may stand anywhere, indexed by his number less one.
    // The first allows x from 1215 to 1230 but a single y, 1300, so the 0.01 added below keeps
    // sides of no length passable.
    const Bounds posts[] = {{1215, 1300, 1230, 1300},
                            {1800, 1365, 1800, 1375},
                            {1720, 1700, 1735, 1700},
                            {1170, 1635, 1170, 1645}};
    for (const Unit& unit : game.unit) {
        const Bounds& post = posts[unit.myNumber - 1];
        EXPECT_NEAR(unit.position().x, post.centre().x, post.width() / 2 + 0.01);
        EXPECT_NEAR(unit.position().y, post.centre().y, post.height() / 2 + 0.01);
    }
    EXPECT_THAT(onField(screenCentre), IsAt(Vec2{1500, 1450}));
}

TEST_F(Mustering, InAPauseItIsAlwaysAMusterAndWaitsForTheResume) {
    planInPeace();
    const Unit& unit = placeSoldier(yard);
    fightAlone();
    pause();
    play.tap(musterButton);
    play.wait(3000ms);
    EXPECT_EQ(unit.position(), yard);
    fight();
    play.wait(5000ms);
    // One tap was enough to reach the line y = 1300 of the first post, where in peace a first tap
    // draws up rows instead.
    EXPECT_NEAR(unit.position().y, 1300, 0.01);
}

class SharpShooter : public OrdersTest {
protected:
    // The first soldier gets no ammunition, so a wound can come from the second alone. The order
    // of placing matters, because him() finds the sharpshooter as number 2.
    void SetUp() override {
        planInPeace(3);
        placeSoldier(lane).ammoCount = 0;
        openCard(placeSoldier(yard));
        play.tap(sharpShooterButton);
        play.tap(cardExit);
        fightAlone();
    }

    static Unit& him() { return game.unit[2]; }

    static Zombie& standingTarget(Vec2 at) {
        Zombie& zombie = placeZombie(at);
        cancelWalk(zombie);
        // Enough health to outlast the ten shots of the longest test, so that a hit shows as a
        // loss of health and not as a death.
        zombie.health = 1000;
        return zombie;
    }

    // Taps it, and says whether that hit it.
    bool shoot(const Zombie& zombie) {
        const int before = zombie.health;
        tapField(zombie.position());
        return zombie.health < before;
    }
};

TEST_F(SharpShooter, HeFiresOnlyAtWhatIsTappedAndNeverMisses) {
    const Zombie& zombie = standingTarget(gate);
    play.wait(5000ms);
    EXPECT_EQ(zombie.health, 1000);
    for (int shot = 0; shot < 10; ++shot) {
        EXPECT_TRUE(shoot(zombie));
        play.wait(3050ms);
    }
    EXPECT_EQ(him().ammoCount, unitStartingAmmo - 10);
}

TEST_F(SharpShooter, HisRifleIsReadyAfterTwoSecondsButTheSameZombieOnlyAfterThree) {
    const Zombie& first = standingTarget(gate);
    const Zombie& second = standingTarget(gate - Vec2{0, 200});
    ASSERT_TRUE(shoot(first));
    // Counted from the first hit, the taps fall at 1.9 s, too early for either zombie, at 2.1 s,
    // when only the second may be shot, and at 3.1 s, when the first may be again. The refused tap
    // on the first does not use up the rifle's readiness, since the second is hit right after it.
    play.wait(1900ms);
    EXPECT_FALSE(shoot(second));
    play.wait(200ms);
    EXPECT_FALSE(shoot(first));
    EXPECT_TRUE(shoot(second));
    play.wait(1000ms);
    EXPECT_TRUE(shoot(first));
}

TEST_F(SharpShooter, HeHoldsHisFireOutOfRangeEmptyWalkingOrAsleep) {
    EXPECT_FALSE(shoot(standingTarget(yard - Vec2{560, 0})));
    EXPECT_TRUE(shows("Zombie is OUT OF RANGE!"));

    const Zombie& zombie = standingTarget(gate);
    him().ammoCount = 0;
    EXPECT_FALSE(shoot(zombie));
    EXPECT_TRUE(shows("SharpShooter needs more ammo"));

    // Rounds are given back so that walking, and later sleep, is what holds the fire.
    him().ammoCount = 10;
    send(him(), yard - Vec2{100, 0});
    EXPECT_FALSE(shoot(zombie));
    play.wait(1000ms);
    forceUnitToRest(him());
    EXPECT_FALSE(shoot(zombie));
}

TEST_F(SharpShooter, AShotThatOutlivesHimClearsItselfAwayAndLeavesHisSuccessorAlone) {
    ASSERT_TRUE(shoot(standingTarget(gate)));
    removeUnit(him().myNumber);
    Unit& successor = placeSoldier(yard);
    ASSERT_EQ(successor.myNumber, 2);
    // The successor has taken over number 2 and is put in a state that the old shot would clear if
    // it looked its soldier up by number. The wait below outlasts the three seconds of that shot.
    successor.isReloading = true;
    successor.currentAction = Action::wait2;

    play.wait(3100ms);
    EXPECT_TRUE(successor.isReloading);
    EXPECT_EQ(successor.currentAction, Action::wait2);
    EXPECT_FALSE(shows("targetEnemyCursor.png"));
}

} // namespace
} // namespace standto
