/*
 * Turns a soldier's stars into skill. unitUpgradePanel lays a tap zone over each row of skillRows,
 * and a tap goes to spendStar, which takes one star, raises that row's skill, draws its marble and
 * applies any bonus at once. The rank waits until the panel closes, when reviewRank works it out
 * from the sum of the four skills.
 */
#include "orders/skills_panel.h"

#include "battle/movement.h"
#include "orders/soldier_card.h"
#include "state/feedback.h"
#include "state/later.h"
#include "state/panels.h"
#include "state/screens.h"
#include "state/soldier_display.h"
#include "state/soldiers.h"
#include "state/stats_display.h"

namespace standto {
namespace {

constexpr Vec2 corner{720, 90};
constexpr Vec2 exitSpot = corner + Vec2{350, 50};

void widenFieldOfFire(Unit& unit) {
    replaceAttackArea(unit);
    seeUnitFireRange();
}

void restoreFully(Unit& unit) {
    unit.health = 100;
    unit.fatigue = 1;
}

// The pointer to a member lets the same code raise any of the skills. A null bonus means that a
// step does nothing beyond raising the level.
struct SkillRow {
    int Unit::*level;
    double y;
    void (*bonus)(Unit&);
};

constexpr SkillRow skillRows[] = {
    {&Unit::fireLevel, 130, widenFieldOfFire},
    {&Unit::meleeLevel, 230, nullptr},
    {&Unit::healthLevel, 330, restoreFully},
    {&Unit::fixLevel, 430, nullptr},
};

Vec2 centreOf(const SkillRow& row) {
    return corner + Vec2{200, row.y};
}

// Every level above the first has one.
void drawMarble(const SkillRow& row, int level, Object panel) {
    // Level 2 is drawn at 150 from the corner, level 3 at 215 and level 4 at 280.
    image("upgradeUnitMarble.png", corner + Vec2{150 + 65.0 * (level - 2), row.y}).in(panel);
}

void spendStar(Unit& unit, const SkillRow& row, Object panel) {
    if (unit.levelStars < 1 || unit.*row.level >= maximumSkill) return;
    --unit.levelStars;
    // The level goes up before it is passed on, so the marble drawn is the new level's, and a
    // bonus further down also finds the raised skill.
    drawMarble(row, ++(unit.*row.level), panel);
    drawLevelStarsToSpend();
    buttonPressFX(centreOf(row));
    if (row.bonus) row.bonus(unit);
}

// Four skills at level 1 add up to 4, which is still a noob. Sums of 5 to 7 make a regular, 8 to
// 11 a veteran and 12 or more an elite.
void reviewRank(Unit& unit) {
    const int skills = unit.fireLevel + unit.meleeLevel + unit.healthLevel + unit.fixLevel;
    unit.unitClass = skills <= 4    ? UnitClass::noob
                     : skills <= 7  ? UnitClass::regular
                     : skills <= 11 ? UnitClass::veteran
                                    : UnitClass::elite;
    createUnitIconsAndInfoBars(unit);
}

} // namespace

void unitUpgradePanel(Unit& unit) {
    if (isOpen(Panel::unitUpgrade)) return;
    const Object panel = openPanel(Panel::unitUpgrade, [review = with(unit, reviewRank)] {
        buttonPressFX(exitSpot);
        review();
    });
    image("upgradeUnitPanel.png", corner).anchor(topLeft).blockInput().in(panel);
    for (const SkillRow& row : skillRows) {
        const auto spend = [&row, panel](Unit& him) { spendStar(him, row, panel); };
        tapZone(centreOf(row), {330, 80}).onTap(with(unit, spend)).in(panel);
        for (int level = 2; level <= unit.*row.level; ++level) drawMarble(row, level, panel);
    }
    exitButton(exitSpot).onTap(closes(Panel::unitUpgrade)).in(panel);
}

} // namespace standto
