/*
 * Follows an order to walk from the press on a soldier's cursor to his arrival, and through what
 * can cut it short: a job, sleep, a pause, the open card, death or a melee. A drag moves the
 * cursor, selectedUnit, at once, while the soldier himself follows in game time, so the tests look
 * at both. The fixture stops the planning ticks; a test that needs battle rules places its
 * soldiers first and then calls fightAlone.
 */
#include "battle/rest.h"
#include "orders/orders_test.h"

namespace standto {
namespace {

class MovingSoldiers : public OrdersTest {
protected:
    void SetUp() override { planInPeace(); }
};

TEST_F(MovingSoldiers, ADragWalksHimToTheCursorAtHisOwnSpeedEvenOntoTakenGround) {
    const Unit& unit = placeSoldier(yard);
    const Vec2 post = yard + Vec2{0, 260};
    placeBarricade(post);

    holdCursorOver(unit, gate);
    EXPECT_EQ(unit.selectedUnit.tint(), white);
    play.move(onScreen(post) + Vec2{0, dragOffsetY});
    // Red only warns here: unlike a barricade, which snaps back, the soldier still goes where he
    // was sent.
    EXPECT_EQ(unit.selectedUnit.tint(), red);
    play.release();
    EXPECT_EQ(unit.selectedUnit.tint(), white);
    EXPECT_EQ(unit.selectedUnit.alpha(), 0.5);
    EXPECT_EQ(unit.facing, Facing::down);

    play.wait(1000ms);
    // He walks 130 units a second, so the 260 to the post are half done after one second and
    // finished after two; the extra 50 ms below are slack.
    EXPECT_THAT(unit.position(), IsAt(yard + Vec2{0, 130}));
    play.wait(1050ms);
    EXPECT_THAT(unit.position(), IsAt(post));
    EXPECT_FALSE(unit.isMoving);
    EXPECT_EQ(unit.selectedUnit.alpha(), touchable);
}

TEST_F(MovingSoldiers, HisMarkerReRoutesHimAndDroppingItOnHimHaltsHim) {
    const Unit& unit = placeSoldier(yard);
    send(unit, lane);
    play.wait(500ms);
    // The drag starts from the marker, which already lies at lane while he is still on his way
    // there.
    send(unit, gate);
    play.wait(2000ms);
    EXPECT_THAT(unit.position(), IsAt(gate));

    send(unit, lane);
    play.wait(500ms);
    const Vec2 halfWay = unit.position();
    // Four units off still counts as dropping it on him. He must then stop exactly where he is,
    // without walking those four units.
    send(unit, halfWay + Vec2{4, 0});
    play.wait(2000ms);
    EXPECT_EQ(unit.position(), halfWay);
    EXPECT_FALSE(unit.isMoving);
    EXPECT_THAT(unit.currentAction, testing::AnyOf(Action::wait, Action::wait2));
}

TEST_F(MovingSoldiers, AJobSurvivesATapWhilePlanningButNotAMoveNorATapInBattle) {
    Barricade& barricade = placeBarricade(gate, 100);
    Unit& unit = placeSoldier(yard);
    setToWork(unit, barricade);
    openCard(unit);
    play.tap(cardExit);
    EXPECT_TRUE(unit.isWorking);

    send(unit, lane);
    play.wait(2000ms);
    EXPECT_FALSE(unit.isWorking);
    EXPECT_EQ(barricade.isBeingWorkedOnBy, 0);

    // The move above has ended the job, so he needs it again before the tap in battle can take it
    // away.
    setToWork(unit, barricade);
    fightAlone();
    tapField(lane);
    EXPECT_EQ(jobOf(unit), nullptr);
    EXPECT_EQ(barricade.isBeingWorkedOnBy, 0);
    EXPECT_EQ(unit.currentAction, Action::wait2);
    EXPECT_FALSE(infoPanelOpen());
}

TEST_F(MovingSoldiers, ATouchWakesASleeperOnlyInBattleAndOnlyIfHeIsNotWornOut) {
    Unit& unit = placeSoldier(yard);
    forceUnitToRest(unit);
    openCard(unit);
    play.tap(cardExit);
    EXPECT_TRUE(unit.isResting);

    fightAlone();
    // The limit lies between the two values tried: at 99 he cannot be woken, at 98 he can.
    unit.fatigue = 99;
    tapField(yard);
    EXPECT_TRUE(shows("Unit is TOO TIRED to move!"));
    EXPECT_TRUE(unit.isResting);

    unit.fatigue = 98;
    send(unit, lane);
    EXPECT_FALSE(unit.isResting);
    EXPECT_FALSE(unit.isMoving) << "the touch that wakes him does not drag him";
}

TEST_F(MovingSoldiers, AnOrderGivenInAPauseWaitsForTheResume) {
    const Unit& unit = placeSoldier(yard);
    fightAlone();
    pause();
    send(unit, lane);
    play.wait(3000ms);
    EXPECT_EQ(unit.position(), yard);
    EXPECT_EQ(unit.selectedUnit.alpha(), 0.5);

    fight();
    // The 220 units to lane take about 1.7 s, so he arrives in time only if he sets off as soon as
    // the attack resumes.
    play.wait(1800ms);
    EXPECT_THAT(unit.position(), IsAt(lane));
}

TEST_F(MovingSoldiers, TheOpenCardStopsADragFromStartingButNotFromEnding) {
    const Vec2 underCard = onField({300, 300});
    const Unit& halfCovered = placeSoldier(onField({470, 500}));
    const Unit& unit = placeSoldier(yard);
    openCard(unit);

    send(unit, underCard);
    EXPECT_FALSE(inspect::focus().exists());
    EXPECT_THAT(unit.selectedUnit.position(), IsAt(underCard));
    EXPECT_TRUE(unit.isMoving);

    // His cursor lies under the open card, which takes the press before it can reach him.
    send(halfCovered, lane);
    EXPECT_FALSE(halfCovered.isMoving);
}

TEST_F(MovingSoldiers, ADragIsCalledOffWhenHeFallsAsleepOrDies) {
    Unit& sleeper = placeSoldier(yard);
    Unit& casualty = placeSoldier(lane);
    fightAlone();

    sleeper.fatigue = 100;
    // Held without a release, so that the tick which puts him to sleep comes in the middle of the
    // drag.
    holdCursorOver(sleeper, lane);
    play.wait(battleTickInterval + 50ms);
    ASSERT_TRUE(sleeper.isResting);
    EXPECT_FALSE(inspect::focus().exists());
    // The rest of the gesture must have no effect, since the drag has already let go of him.
    play.move(onScreen(gate));
    play.release();
    EXPECT_FALSE(sleeper.isMoving);
    EXPECT_EQ(sleeper.selectedUnit.position(), yard);
    EXPECT_EQ(sleeper.selectedUnit.alpha(), touchable);
    EXPECT_EQ(sleeper.selectedUnit.tint(), white);

    casualty.health = 0;
    holdCursorOver(casualty, gate);
    play.wait(battleTickInterval + 300ms);
    ASSERT_EQ(game.unit.count(), 1);
    // Nothing is left to look at: the release and the pause merely have to get by without the
    // soldier who was being dragged.
    play.release();
    pause();
}

TEST_F(MovingSoldiers, AWalkToBedThatIsCutShortLeavesHimFreeForWork) {
    const Unit& unit = placeSoldier(lane);
    // The positions are worked out when an interruption runs, so "halted" drops the marker where
    // he has got to by then.
    const std::pair<const char*, std::function<void()>> interruptions[] = {
        {"re-routed", [&] { send(unit, lane); }},
        {"halted", [&] { send(unit, unit.position()); }},
        {"called to the roll", [&] { play.tap(musterButton); }},
    };
    for (const auto& [name, interrupt] : interruptions) {
        SCOPED_TRACE(name);
        sendToBed(unit);
        play.wait(300ms);
        ASSERT_TRUE(unit.isHeadingForANap);
        interrupt();
        EXPECT_FALSE(unit.isHeadingForANap);
        // Longer than the walk to bed takes, so a nap that was merely put off would show.
        play.wait(6000ms);
        EXPECT_FALSE(unit.isResting);
    }
}

class LeavingAMelee : public MovingSoldiers, public testing::WithParamInterface<std::string> {};

TEST_P(LeavingAMelee, FreesHimAndSendsOnEveryZombieThatFoughtHimOnceTheAttackResumes) {
    Unit& unit = placeSoldier(gate);
    unit.ammoCount = 0;
    // Top skills for him and 1000 health for the zombies keep either side from dying before the
    // order is given.
    unit.meleeLevel = unit.healthLevel = maximumSkill;
    fightAlone();
    const std::array zombies{&placeZombie(gate + Vec2{10, 0}), &placeZombie(gate + Vec2{10, 10})};
    for (Zombie* zombie : zombies) zombie->health = 1000;
    pause();
    ASSERT_TRUE(unit.isInMelee);

    if (GetParam() == "ByADrag") send(unit, yard);
    if (GetParam() == "ForBed") sendToBed(unit);
    if (GetParam() == "ForAMuster") play.tap(musterButton);
    EXPECT_FALSE(unit.isInMelee);
    const Vec2 heldAt = zombies[0]->position();
    // Freed from the melee, the zombies must still wait for the resume before they move.
    play.wait(500ms);
    EXPECT_EQ(zombies[0]->position(), heldAt);

    fight();
    play.wait(100ms);
    EXPECT_NE(zombies[0]->position(), heldAt);
    for (const Zombie* zombie : zombies) EXPECT_FALSE(zombie->isInMeleeWith);
}

// The strings are compared in the test's body and also become the test names, so they may hold
// only letters and digits.
INSTANTIATE_TEST_SUITE_P(InAPause, LeavingAMelee, testing::Values("ByADrag", "ForBed", "ForAMuster"),
                         [](const auto& order) { return order.param; });

} // namespace
} // namespace standto
