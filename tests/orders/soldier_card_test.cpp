/*
 * Works the soldier's card and the skills panel that opens from it, and checks what they show,
 * what they cover and what their buttons do to him. A test taps a soldier to open his card, taps
 * fixed spots on the screen for its controls, and reads the outcome from the soldier, the game or
 * the drawn images. Card and skills panel close separately, and closing has effects of its own:
 * the card's exit brings the hidden controls back, and the panel's exit works out his rank.
 */
#include "orders/orders_test.h"
#include "state/measure.h"
#include "state/soldiers.h"

namespace standto {
namespace {

constexpr Vec2 fireRow{920, 220};
constexpr Vec2 meleeRow{920, 320};
constexpr Vec2 healthRow{920, 420};
constexpr Vec2 fixRow{920, 520};
constexpr Vec2 skillsExit{1070, 140};

// Between the card and the skills panel.
constexpr Vec2 porch{1520, 1700};

// Gives the number of images drawn from a file, where shows tells only whether there is one, so a
// panel opened twice or a star too many is caught.
auto countShown(std::string_view file) {
    return std::ranges::count(inspect::images(), file, &inspect::Drawn::name);
}

using SoldierCard = OrdersTest;

TEST_F(SoldierCard, ItShowsHimInPlaceOfTheControlsUntilItIsClosed) {
    // The planning ticks are left running, unlike in the other tests here: one has to pay during
    // the wait, to prove that new money does not bring the hidden text back.
    planLevel();
    Unit& unit = placeSoldier(yard);
    placeBarricade(gate);
    unit.fatigue = 40;
    unit.experience = 75;
    unit.levelStars = 3;
    openCard(unit);
    play.wait(1100ms);
    for (const std::string& detail : {unit.portrait, unit.firstName, unit.lastName, unit.age}) {
        EXPECT_TRUE(shows(detail)) << detail;
    }
    // Both bars are two units wide for each point: fatigue 40 gives 80, experience 75 gives 150.
    EXPECT_NEAR(shownImage("informationPanelFatigueBar.png").contentBounds().width(), 80, 0.01);
    EXPECT_NEAR(shownImage("informationPanelExperienceBar.png").contentBounds().width(), 150, 0.01);
    EXPECT_EQ(countShown("informationPanelStar.png"), 3);

    const auto controls = {"scorePlinth.png", "newUnit.png", "startAttackButton.png", "zoomButton.png"};
    for (const char* control : controls) EXPECT_FALSE(shows(control)) << control;
    EXPECT_EQ(game.moneyText.alpha(), 0) << "though a tick has just paid";
    // The same tap is made with the card open and again after it is closed, so the card alone
    // accounts for the difference.
    tapField(gate);
    EXPECT_FALSE(isOpen(Panel::barricadeUpgrade));

    play.tap(cardExit);
    for (const char* control : controls) EXPECT_TRUE(shows(control)) << control;
    EXPECT_FALSE(shows(unit.portrait));
    EXPECT_EQ(unit.info.alpha(), touchable);
    tapField(gate);
    EXPECT_TRUE(isOpen(Panel::barricadeUpgrade));
}

TEST_F(SoldierCard, ATapOnAnotherSoldierSwapsTheCardUnlessItCoversHim) {
    planInPeace();
    const Unit& other = placeSoldier(lane);
    placeSoldier(onField({455, 300}));
    openCard(placeSoldier(yard));
    tapField(lane);
    // Only 15 units right of the middle of the soldier placed at 455, but the card lies over him
    // there and keeps the tap.
    play.tap({470, 300});
    EXPECT_EQ(countShown("newBritInfoPanel.png"), 1);
    EXPECT_EQ(find(game.cardUnit), &other);
}

TEST_F(SoldierCard, BedsFillFromTheLastToTheFirstAndANinthSleeperIsRefused) {
    planInPeace();
    // Three rows of three, 80 units apart across and 130 down: k = 0 stands at (1660, 1380) and k
    // = 8 at (1820, 1640).
    for (int k = 0; k < 9; ++k) placeSoldier(Vec2{1660, 1380} + Vec2{80.0 * (k % 3), 130.0 * (k / 3)});
    for (int number = 1; number <= 8; ++number) {
        const Unit& unit = game.unit[number];
        sendToBed(unit);
        EXPECT_EQ(unit.facing, getImageRotation(unit.position(), farmhouse().position()));
    }
    sendToBed(game.unit[9]);
    EXPECT_TRUE(shows("No Beds Available!"));
    EXPECT_FALSE(game.unit[9].isMoving);

    play.wait(5000ms);
    for (int number = 1; number <= 8; ++number) {
        EXPECT_TRUE(game.unit[number].isNappingInABed);
        // Soldiers count from 1 and beds from 0, so soldier 1 lies in bed 7 and soldier 8 in bed
        // 0.
        EXPECT_THAT(game.unit[number].position(), IsAt(game.sleepingBeds[8 - number].square.position()));
    }
}

TEST_F(SoldierCard, TheRestButtonTakesHimOffHisJobAndLaterGetsHimUpAgain) {
    planInPeace();
    Unit& unit = placeSoldier(yard);
    setToWork(unit, farmhouse());
    openCard(unit);
    EXPECT_FALSE(shows("infoPanelRestingButton.png"));
    play.tap(restButton);
    EXPECT_TRUE(shows("infoPanelRestingButton.png"));
    EXPECT_EQ(farmhouse().isBeingWorkedOnBy, 0);
    play.wait(4000ms);
    ASSERT_TRUE(unit.isResting);

    // The card has stayed open, so the same button now does the opposite: it wakes him and walks
    // him away.
    play.tap(restButton);
    EXPECT_FALSE(shows("infoPanelRestingButton.png"));
    EXPECT_FALSE(unit.isResting);
    EXPECT_TRUE(unit.isMoving);
}

TEST_F(SoldierCard, TheSquadHasOneSharpShooterAtATimeFromLevelThree) {
    planInPeace(2);
    const Unit& first = placeSoldier(yard);
    const Unit& second = placeSoldier(lane);
    // Taps the button on his card and tells whether he holds the post afterwards, so a refusal
    // comes back as false.
    const auto volunteers = [&](const Unit& unit) {
        openCard(unit);
        play.tap(sharpShooterButton);
        return unit.isSharpShooter;
    };
    EXPECT_FALSE(volunteers(first));
    game.level = 3;
    EXPECT_TRUE(volunteers(first));
    // The size is the full width of the circle, twice its reach of 420.
    EXPECT_EQ(first.attackArea.size().x, 2 * 420);
    EXPECT_FALSE(volunteers(second));
    // Removing the holder must free the post, or the squad could have no sharp shooter again.
    removeUnit(first.myNumber);
    EXPECT_TRUE(volunteers(second));
}

TEST_F(SoldierCard, AStarBuysOneStepOfASkillUpToFive) {
    planInPeace();
    Unit& unit = placeSoldier(porch);
    unit.levelStars = 4;
    unit.fireLevel = 2;
    unit.health = unit.fatigue = 30;
    openCard(unit);
    play.tap(starStrip);
    play.tap(starStrip);
    EXPECT_EQ(countShown("upgradeUnitPanel.png"), 1);

    // Three taps take the skill from 2 to 5 and the fourth is refused without a charge, so one of
    // the four stars is left.
    for (int tap = 0; tap < 4; ++tap) play.tap(fireRow);
    EXPECT_EQ(unit.fireLevel, 5);
    EXPECT_EQ(unit.attackArea.size().x, 2 * 400);
    // One marble for each step above level 1: four for fire at 5, none for the other skills.
    EXPECT_EQ(countShown("upgradeUnitMarble.png"), 4);
    EXPECT_EQ(countShown("informationPanelStar.png"), 1);

    // The skills panel outlasts the card, and its rows still work.
    play.tap(cardExit);
    play.tap(healthRow);
    play.tap(meleeRow);
    // The step in health also heals him from 30 to 100 and brings his fatigue down to 1.
    EXPECT_EQ(std::tuple(unit.healthLevel, unit.health, unit.fatigue), std::tuple(2, 100, 1));
    EXPECT_EQ(unit.meleeLevel, 1) << "no star was left";
}

TEST_F(SoldierCard, ACircleEarnedOnTheMarchMarchesWithHim) {
    planInPeace(3);
    Unit& unit = placeSoldier(porch);
    unit.levelStars = 1;
    openCard(unit);
    play.tap(restButton);
    play.tap(starStrip);
    // Both upgrades change the circle while he is walking to bed. The wait after each would expose
    // one left behind where it was changed.
    for (Vec2 upgrade : {fireRow, sharpShooterButton}) {
        play.tap(upgrade);
        play.wait(300ms);
        ASSERT_TRUE(unit.isMoving);
        EXPECT_THAT(unit.attackArea.position(), IsAt(unit.position()));
    }
    // The two upgrades add up: 20 more than the reach of 420 that the sharp shooter above has
    // without a step in fire.
    EXPECT_EQ(unit.attackArea.size().x, 2 * 440);
    play.wait(3000ms);
    EXPECT_TRUE(unit.isNappingInABed);
}

TEST_F(SoldierCard, ClosingTheSkillsPanelRanksHimByTheSumOfHisSkills) {
    using enum UnitClass;
    planInPeace();
    Unit& unit = placeSoldier(porch);
    unit.levelStars = 8;
    openCard(unit);
    // The steps pile up from row to row, to 0, 1, 3, 4, 7 and 8, which uses up the eight stars. He
    // is regular from 1, veteran from 4 and elite at 8.
    const struct {
        Vec2 row;
        int steps;
        UnitClass rank;
    } career[] = {{fixRow, 0, noob},    {fixRow, 1, regular},   {fixRow, 2, regular},
                  {fixRow, 1, veteran}, {meleeRow, 3, veteran}, {meleeRow, 1, elite}};
    for (const auto& [row, steps, rank] : career) {
        play.tap(starStrip);
        for (int step = 0; step < steps; ++step) play.tap(row);
        play.tap(skillsExit);
        EXPECT_EQ(unit.unitClass, rank) << unit.levelStars << " stars left";
    }
}

TEST_F(SoldierCard, ControlsThatOutliveTheirSoldierOnlyClose) {
    planInPeace(3);
    placeSoldier(porch).levelStars = 2;
    openCard(game.unit[1]);
    play.tap(starStrip);
    removeUnit(1);
    // He has stars to spend, so a control that took him for the dead soldier would leave its mark
    // on him.
    Unit& successor = placeSoldier(lane);
    successor.levelStars = 2;
    // A copy of his profile, taken before the taps to compare with afterwards.
    const UnitProfile before = successor;

    // The strip is tapped after the skills panel's exit, so a panel opened anew for the dead
    // soldier would still be open at the end.
    for (Vec2 control : {fireRow, skillsExit, restButton, sharpShooterButton, starStrip, cardExit}) {
        play.tap(control);
    }
    EXPECT_TRUE(before == successor);
    EXPECT_FALSE(successor.isMoving);
    EXPECT_TRUE(game.openPanels.empty());
}

} // namespace
} // namespace standto
