/*
 * Places soldiers on the test field and checks the values, sensors, bars and icons they are given.
 * Unit fields are plain data, so a test sets them directly and then calls the function that brings
 * the display objects into line. Circles and sensors are compared by their bounds, bars by their
 * width and icons by the image on show.
 */
#include "state/soldiers.h"

#include "state/field_test.h"
#include "state/soldier_display.h"

namespace standto {
namespace {

using Soldiers = FieldTest;

TEST_F(Soldiers, ARecruitIsFreshAndLooksAwayFromTheFarmhouse) {
    const Unit& unit = placeSoldier(farmhouse().position() + Vec2{-300, 0});
    EXPECT_THAT(unit.firstName, testing::MatchesRegex("Pvt\\.[A-Z][a-z]+"));
    EXPECT_THAT(unit.age, testing::MatchesRegex("Age: [0-9][0-9]"));
    EXPECT_EQ(std::tie(unit.health, unit.ammoCount, unit.fatigue, unit.experience),
              std::tuple(100, 30, 1, 10));
    EXPECT_EQ(unit.facing, Facing::left);
    // Either waiting sequence may be picked for a recruit, so both are accepted.
    EXPECT_THAT(unit.sprite.sequence(), testing::AnyOf("waitLeft", "wait2Left"));
    EXPECT_EQ(game.stillLivingUnits, 1);
}

TEST_F(Soldiers, HisCircleAndHisForwardSensorLieAheadOfHim) {
    Unit& unit = placeSoldier(openGround);
    // Both parts are measured from the middle of the melee range, which serves as the soldier's
    // own centre.
    const auto offsetOf = [&](Object part) {
        return part.contentBounds().centre() - unit.meleeRange.contentBounds().centre();
    };
    const double root2 = std::sqrt(2.0);
    const std::pair<Facing, Vec2> headings[] = {
        {Facing::right, {1, 0}}, {Facing::downLeft, {-1 / root2, 1 / root2}}, {Facing::up, {0, -1}}};
    for (const auto& [facing, ahead] : headings) {
        unit.facing = facing;
        // Setting the facing moves nothing by itself; this call puts the parts ahead of him again.
        alignUnitDirectionIndicator(unit);
        // The circle lies about 212 away whatever the facing, which on a diagonal is 150 along
        // each axis: downLeft gives (-150, 150). The sensor lies about 35 away, or 25 along each
        // axis.
        EXPECT_THAT(offsetOf(unit.attackArea), IsAt(ahead * (300 / root2)));
        EXPECT_THAT(offsetOf(unit.debug), IsAt(ahead * (25 * root2)));
    }
}

TEST_F(Soldiers, TheCircleGrowsWithSkillAndTheSharpShootersSensesNothing) {
    UnitSaveRecord record = newRecruit(openGround);
    record.profile.fireLevel = 5;
    const Unit& rifleman = makeUnit(1, record);
    // The same record serves for both men, so the change must reach only the second. The
    // rifleman's 800 below shows that it did.
    record.profile.isSharpShooter = true;
    const Unit& sharpShooter = makeUnit(2, record);
    placeZombie(openGround + Vec2{300, 0});
    play.wait(100ms);

    EXPECT_EQ(rifleman.attackArea.size().x, 800);
    EXPECT_EQ(sharpShooter.attackArea.size().x, 1000);
    EXPECT_EQ(rifleman.inMyAttackArea.size(), 1u);
    // He stands on the same spot with the wider circle, so the zombie at 300 is within his reach
    // as well, and his list still stays empty.
    EXPECT_TRUE(sharpShooter.inMyAttackArea.empty());
}

TEST_F(Soldiers, DrawingHisBarsBringsHisValuesIntoRangeUnlessHeIsWalking) {
    Unit& unit = placeSoldier(openGround);
    unit.health = 130;
    unit.ammoCount = -4;
    unit.fatigue = 55;
    unit.levelStars = 6;
    unit.isMoving = true;
    // While he walks the call leaves everything alone: nothing is drawn, and even the health of
    // 130 is not cut back.
    createUnitIconsAndInfoBars(unit);
    EXPECT_EQ(unit.health, 130);
    EXPECT_TRUE(game.unitInfoBarGroup.children().empty());

    unit.isMoving = false;
    createUnitIconsAndInfoBars(unit);
    // The second call must replace the first set of bars, or the group would hold twice as many
    // children.
    createUnitIconsAndInfoBars(unit);
    EXPECT_EQ(std::tie(unit.health, unit.ammoCount, unit.fatigue), std::tuple(100, 0, 55));
    // Bars are half a unit wide per point, so 100 gives 50 and a fatigue of 55 gives 27.5.
    EXPECT_EQ(unit.healthBar.size().x, 50);
    EXPECT_EQ(unit.fatigueBar.size().x, 27.5);
    EXPECT_EQ(game.unitInfoBarGroup.children().size(), 4u + 3u);
}

TEST_F(Soldiers, HisIconShowsHisActionAndHisRank) {
    const struct {
        Action action;
        UnitClass rank;
        const char* icon;
        bool hasBars;
    } cases[] = {
        {Action::rest, UnitClass::veteran, "UnitSleepIconVet.png", true},
        {Action::fire, UnitClass::veteran, "UnitFireIcon.png", false},
        {Action::fix, UnitClass::elite, "UnitFixIconElite.png", true},
        {Action::wait2, UnitClass::regular, "UnitWaitIconReg.png", true},
        {Action::die, UnitClass::noob, "UnitDieIcon.png", false},
    };
    Unit& unit = placeSoldier(mapCentre + Vec2{250, 0});
    // One soldier goes through all the cases in turn, so bars drawn for resting must also
    // disappear when he fires and come back when he fixes.
    for (const auto& [action, rank, icon, hasBars] : cases) {
        unit.unitClass = rank;
        setUnitAction(unit, action);
        EXPECT_EQ(shownImage(icon), unit.icon) << icon;
        EXPECT_EQ(unit.healthBar.exists(), hasBars) << icon;
    }
}

} // namespace
} // namespace standto
