/*
 * Drags each tool from its spot onto the field and checks what the drop buys, repairs or refuses.
 * DragTools holds the two helpers: one keeps a tool hovering over a point, the other drops it and
 * compares money, soldiers, barricades and shown texts with a snapshot taken before. Money is set
 * to the exact price or one below it, so the tests also fix the prices. Repairs are judged by
 * which soldier took which job, as they cost nothing.
 */
#include "orders/orders_test.h"
#include "state/soldiers.h"

namespace standto {
namespace {

constexpr const char* tooPoor = "You don't have enough MONEY!!";

class DragTools : public OrdersTest {
protected:
    void SetUp() override { planInPeace(); }

    // The finger is moved dragOffsetY away from the point because the tool rides that far from it,
    // which puts the tool itself exactly on the point. The touch stays down, so a test must end it
    // with a cancel or a release.
    void holdToolOver(Vec2 toolSpot, Vec2 point) {
        play.press(toolSpot);
        play.move(onScreen(point) + Vec2{0, dragOffsetY});
    }

    // The drop says these words, or none, and changes nothing.
    void expectRefusal(Vec2 toolSpot, Vec2 point, std::string_view words = "") {
        const auto holdings = [] {
            return std::tuple(game.money, game.unit.count(), game.barricade.count());
        };
        // Lets the messages of earlier drops run out, since one that vanished between the two
        // counts below would hide or fake a new one.
        play.wait(5000ms);
        const auto before = holdings();
        const auto textsBefore = inspect::texts().size();
        dropTool(toolSpot, point);
        EXPECT_EQ(holdings(), before) << words;
        // The comparison adds 1 to the old count when words are expected and 0 when not, so a
        // silent refusal fails on any new text.
        EXPECT_EQ(inspect::texts().size(), textsBefore + !words.empty()) << words;
        EXPECT_TRUE(words.empty() || shownText(words).words() == words) << words;
        EXPECT_FALSE(inspect::focus().exists());
    }
};

TEST_F(DragTools, AToolRidesAboveTheFingerAndACancelledTouchTakesItHomeWithoutADrop) {
    holdToolOver(newUnitSpot, yard);
    // The handle is kept because the focus is empty once the touch is cancelled, and the tool's
    // way home could not be checked through it.
    const Object tool = inspect::focus();
    EXPECT_EQ(tool.position(), onScreen(yard));
    play.cancel();
    EXPECT_EQ(tool.position(), newUnitSpot);
    EXPECT_EQ(game.unit.count(), 0);
    EXPECT_EQ(game.money, startingMoney);
    EXPECT_FALSE(inspect::focus().exists());
}

TEST_F(DragTools, AHiredSoldierStandsWhereHeWasDroppedAndHisBarricadeIsBuiltFromNothing) {
    // Exactly enough for one soldier and one barricade at 500 each, hence the "0" further down.
    game.money = 1000;
    dropTool(newUnitSpot, yard);
    ASSERT_EQ(game.stillLivingUnits, 1);
    EXPECT_THAT(game.unit[1].position(), IsAt(yard));
    EXPECT_TRUE(heard("placeObject.aiff"));

    dropTool(newBarricadeSpot, gate);
    ASSERT_EQ(game.barricade.count(), 1);
    EXPECT_THAT(game.barricade[1].position(), IsAt(gate));
    EXPECT_EQ(game.barricade[1].health, 0);
    // The hired soldier is given the job by the drop itself, but isWorking is checked after a wait
    // that lets him walk there.
    EXPECT_EQ(game.barricade[1].isBeingWorkedOnBy, 1);
    EXPECT_EQ(game.moneyText.words(), "0");
    play.wait(3000ms);
    EXPECT_TRUE(game.unit[1].isWorking);
}

TEST_F(DragTools, NothingIsHiredOrBuiltOnTakenGround) {
    // The soldier and the barricade are placed while this list is built, once and before the first
    // pass, so all three obstructions stand during all six combinations.
    for (Vec2 taken :
         {placeSoldier(yard).position(), placeBarricade(gate).position(), game.obstacle[17].position()}) {
        for (Vec2 toolSpot : {newUnitSpot, newBarricadeSpot}) {
            holdToolOver(toolSpot, taken);
            const Object tool = inspect::focus();
            EXPECT_EQ(tool.tint(), red);
            // Cancelling first ends the hovering touch, so that expectRefusal can start its own
            // drag from the tool's spot.
            play.cancel();
            expectRefusal(toolSpot, taken);
            EXPECT_EQ(tool.tint(), white);
        }
    }
}

TEST_F(DragTools, EveryRefusalHasItsOwnWordsAndTakesNothing) {
    expectRefusal(newBarricadeSpot, gate, "NO UNITS AVAILABLE!!");
    expectRefusal(fixUpSpot, gate, "NO UNITS AVAILABLE!!");

    // The loop places one soldier more than the limit, and removing number 5 brings the squad down
    // to exactly 20 while its highest number is 21. From here on there are soldiers to hire out,
    // so refusals have other causes than an empty squad.
    for (int k = 0; k <= maximumUnits; ++k) placeSoldier(yard - Vec2{40.0 * k, 0});
    removeUnit(5);
    expectRefusal(newUnitSpot, gate, "20 UNITS MAXIMUM!!! Sorry :(");
    // Nobody stands at the gate and nothing there needs repair, so these two drops fail without a
    // word.
    expectRefusal(healthUpSpot, gate);
    expectRefusal(fixUpSpot, gate);

    game.money = 499;
    expectRefusal(newUnitSpot, gate, "You don't have enough money!!!");
    expectRefusal(newBarricadeSpot, gate, tooPoor);

    const Vec2 besideTheFirst = yard + Vec2{20, 0};
    // One short of the 100 that a health kit or an ammunition clip costs, just as 499 was one
    // short of a soldier.
    game.money = 99;
    expectRefusal(healthUpSpot, besideTheFirst, tooPoor);
    expectRefusal(freshAmmoSpot, besideTheFirst, tooPoor);
    game.money = 500;
    // The money would do now, but the supply is used up, and that is refused in the same words as
    // poverty.
    game.maximumSupplyOfAmmo = 0;
    expectRefusal(freshAmmoSpot, besideTheFirst, tooPoor);

    removeUnit(6);
    // With number 6 gone there are 19 soldiers and the 500 left pays for one more. He gets the
    // number after the highest, 22, and not one of the gaps at 5 and 6.
    dropTool(newUnitSpot, gate);
    EXPECT_EQ(game.unit.highest(), 22) << "the limit counts soldiers, not numbers";
}

TEST_F(DragTools, TheTutorialAllowsFiveSoldiersAndOneBarricade) {
    game.playSession = PlaySession::planningStageTutorial;
    // Six purchases at 500 leave 2000, enough for more, so the two refusals that follow come from
    // the tutorial's limits and not from the price.
    game.money = 5000;
    for (int k = 0; k < 5; ++k) dropTool(newUnitSpot, yard - Vec2{80.0 * k, 0});
    dropTool(newBarricadeSpot, gate);
    EXPECT_EQ(game.money, 2000);
    expectRefusal(newUnitSpot, lane, "You already placed FIVE UNITS!");
    expectRefusal(newBarricadeSpot, lane, "You already placed the BARRICADE!");
}

TEST_F(DragTools, EverySoldierUnderAHealthKitIsChargedUntilTheMoneyRunsOut) {
    Unit& wounded = placeSoldier(yard);
    const Unit& healthy = placeSoldier(yard + Vec2{10, 0});
    Unit& last = placeSoldier(yard + Vec2{20, 0});
    wounded.health = last.health = 20;
    wounded.healthWarningDone = true;
    // The kit charges 100 for each soldier in turn. The first goes from 20 to 70 health and leaves
    // 150, the second pays too although he is already at 100 and leaves 50, and the third cannot
    // be paid for, so he stays at 20 and the message appears.
    game.money = 250;

    dropTool(healthUpSpot, yard);
    EXPECT_TRUE(heard("healing.mp3"));
    EXPECT_EQ(wounded.health, 70);
    EXPECT_FALSE(wounded.healthWarningDone);
    EXPECT_EQ(healthy.health, 100);
    EXPECT_EQ(last.health, 20);
    EXPECT_EQ(game.money, 50);
    EXPECT_TRUE(shows(tooPoor));
}

TEST_F(DragTools, APauseOffersSuppliesButNoRecruitsOrBarricades) {
    Unit& unit = placeSoldier(yard);
    unit.ammoWarningDone = true;
    fightAlone();
    pause();
    // Two drops in the same pause: the second clip takes the 70 rounds of the first to 100, and
    // each costs 100.
    for (int rounds : {70, 100}) {
        dropTool(freshAmmoSpot, yard);
        EXPECT_EQ(unit.ammoCount, rounds);
    }
    EXPECT_TRUE(heard("ammo.wav"));
    EXPECT_FALSE(unit.ammoWarningDone);
    EXPECT_EQ(game.money, startingMoney - 200);
    EXPECT_TRUE(shows("98")) << "the clips left";

    expectRefusal(newUnitSpot, gate);
    expectRefusal(newBarricadeSpot, gate);
}

TEST_F(DragTools, ARepairGoesToADamagedBarricadeThenADamagedObstacleThenAnyBuilding) {
    Obstacle& obstacle = game.obstacle[17];
    // The barricade lies 30 from the obstacle, so a drop on the obstacle's position reaches both
    // and the choice falls to the order of preference. At 499 it counts as damaged, at 500 as
    // whole, which is why raising it by one sends the next soldier to the obstacle.
    Barricade& barricade = placeBarricade(obstacle.position() + Vec2{-30, 0}, 499);
    obstacle.health = 1;
    // Placed in the reverse of the order in which they are called, so that taking soldiers by
    // number would fail.
    const Unit& third = placeSoldier(yard - Vec2{100, 0});
    const Unit& second = placeSoldier(yard);
    const Unit& nearest = placeSoldier(gate);

    dropTool(fixUpSpot, obstacle.position());
    EXPECT_EQ(jobOf(nearest), &barricade);
    barricade.health = 500;
    dropTool(fixUpSpot, obstacle.position());
    EXPECT_EQ(jobOf(second), &obstacle);
    dropTool(fixUpSpot, farmhouse().position());
    EXPECT_EQ(jobOf(third), &farmhouse());

    play.wait(5000ms);
    for (const Unit& unit : game.unit) EXPECT_TRUE(unit.isWorking);
    EXPECT_EQ(game.money, startingMoney);
}

TEST_F(DragTools, OnlyTheMiddleOfTheRepairToolLightsUpAJobThoughItsEdgeTakesOne) {
    const Barricade& barricade = placeBarricade(gate, 100);
    const Unit& unit = placeSoldier(yard);
    play.wait(5000ms);
    // The count is captured when the lambda is made, after the wait, so that older alerts are
    // gone. The sizes are unsigned: an alert that was counted here and vanished later would turn
    // the difference into a huge number.
    const auto highlights = [before = game.alertGroup.children().size()] {
        return game.alertGroup.children().size() - before;
    };

    holdToolOver(fixUpSpot, farmhouse().position());
    EXPECT_EQ(farmhouse().icon.tint(), green);
    play.move(onScreen(gate) + Vec2{0, dragOffsetY});
    EXPECT_EQ(highlights(), 1);
    // Moved 50 aside, the tool adds no new highlight and the old one runs out within 1100 ms, yet
    // the release at this same spot still gives the soldier the barricade.
    play.move(onScreen(gate) + Vec2{-50, dragOffsetY});
    EXPECT_EQ(highlights(), 1);
    play.wait(1100ms);
    EXPECT_EQ(highlights(), 0);
    EXPECT_EQ(farmhouse().icon.tint(), white);

    play.release();
    EXPECT_EQ(jobOf(unit), &barricade);
}

TEST_F(DragTools, InAPauseAnObstacleTakesOneRepairerAndABarricadeAsManyAsCanGetIn) {
    Obstacle& obstacle = game.obstacle[17];
    obstacle.health = 100;
    const Barricade& barricade = placeBarricade(gate + Vec2{0, -80}, 100);
    for (int k = 0; k < 5; ++k) placeSoldier(lane - Vec2{70.0 * k, 0});
    const auto workersOn = [](const Structure& job) {
        return std::ranges::count_if(game.unit, [&](const Unit& unit) { return worksOn(unit, job); });
    };
    fightAlone();
    pause();

    dropTool(fixUpSpot, obstacle.position());
    // The wait inside expectRefusal passes during the pause, so the first repairer has had time to
    // move if a pause let him. He is still in the lane below.
    expectRefusal(fixUpSpot, obstacle.position(), "NO SAFE SPACE!!");
    EXPECT_EQ(workersOn(obstacle), 1);

    for (int k = 0; k < 3; ++k) dropTool(fixUpSpot, barricade.position());
    expectRefusal(fixUpSpot, barricade.position(), "NO SPACE TO GET IN!!");
    EXPECT_EQ(workersOn(barricade), 3);
    EXPECT_EQ(game.unit[1].position(), lane);

    fight();
    play.wait(5000ms);
    // One on the obstacle and three on the barricade make four, and the fifth soldier found no
    // room on either.
    EXPECT_EQ(std::ranges::count(game.unit, true, &Unit::isWorking), 4);
}

} // namespace
} // namespace standto
