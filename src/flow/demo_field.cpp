/*
 * Sets out the demo's fixed scene from two tables. Soldiers start as new recruits and have their
 * skills, fatigue and ammunition overwritten from their rows; barricades are made straight from
 * saved records. The goal and the starting obstacles go up first. Soldiers and barricades ignore
 * touches, so the player cannot give orders in the demo.
 */
#include "flow/demo_field.h"

#include "state/buildings.h"
#include "state/game_state.h"
#include "state/soldiers.h"
#include "state/walls.h"

namespace standto {
namespace {

using enum Facing;

// The first row, for instance, is a man facing left with fire level 1, melee level 4 and fatigue
// 17. The last two fields may be left out, which means rested and without a job.
struct UnitDemoRecord {
    Vec2 position;
    Facing facing;
    int fireLevel;
    int meleeLevel;
    // Holds until the first tick of demoLoop, which sets it to 0.
    int fatigue = 0;
    // A barricade's number, with 0 for none. Numbers follow the order of the barricade table: the
    // man at x 1886 names 1, and the first row stands beside him at x 1950. Putting another row in
    // front would give him a different wall.
    int workingOnBarricadeID = 0;
};

// Better shots than these would clear the field before the demo ends.
constexpr UnitDemoRecord unitDemoData[] = {
    {{1735, 1686}, left, 1, 4, 17},    {{1787, 1286}, upRight, 1, 4, 11}, {{1267, 1809}, downLeft, 3, 5},
    {{1886, 1690}, right, 4, 3, 0, 1}, {{1890, 1570}, right, 2, 3},       {{1885, 1430}, right, 3, 3},
    {{1660, 1265}, up, 2, 4},          {{1530, 1268}, up, 3, 3},          {{1400, 1310}, up, 2, 3},
    {{1200, 1350}, upLeft, 3, 4},      {{1075, 1425}, left, 2, 3},        {{1060, 1510}, left, 3, 4},
    {{1085, 1600}, left, 2, 3},        {{1160, 1735}, downLeft, 3, 3},    {{1490, 1755}, down, 2, 5},
    {{1630, 1795}, down, 3, 3},        {{1770, 1800}, down, 2, 3},
};

// Position, level and health.
constexpr BarricadeSaveRecord barricadeDemoData[] = {
    {{1950, 1686}, 2, 900},  {{1985, 1602}, 2, 900},  {{1978, 1406}, 3, 1440}, {{1797, 1187}, 1, 600},
    {{1698, 1158}, 1, 600},  {{1600, 1166}, 1, 600},  {{1534, 1164}, 2, 900},  {{1468, 1172}, 2, 900},
    {{1397, 1219}, 2, 900},  {{1317, 1246}, 4, 2040}, {{962, 1426}, 2, 900},   {{944, 1505}, 2, 900},
    {{962, 1577}, 2, 900},   {{1155, 1844}, 2, 900},  {{1213, 1882}, 2, 900},  {{1615, 1901}, 2, 900},
    {{1491, 1844}, 3, 1440}, {{1549, 1881}, 2, 900},  {{1279, 1884}, 1, 600},  {{1742, 1900}, 2, 900},
    {{1799, 1913}, 1, 600},  {{1712, 1620}, 1, 600},  {{1675, 1909}, 2, 900},
};

UnitSaveRecord veteran(const UnitDemoRecord& demo) {
    UnitSaveRecord record = newRecruit(demo.position);
    UnitProfile& unit = record.profile;
    unit.facing = demo.facing;
    unit.fireLevel = demo.fireLevel;
    unit.meleeLevel = demo.meleeLevel;
    // The table has no columns for these two, so the whole squad shares the same level.
    unit.healthLevel = unit.fixLevel = 3;
    unit.fatigue = demo.fatigue;
    unit.ammoCount = 100;
    unit.workingOnBarricadeID = demo.workingOnBarricadeID;
    return record;
}

} // namespace

void setUpDemoField() {
    makeEnemyGoal(1);
    setUpStartingObstacles();
    for (const UnitDemoRecord& record : unitDemoData) {
        // Made before the barricades exist, which works because his job is kept as a number.
        makeUnit(game.unit.nextNumber(), veteran(record)).selectedUnit.hide().ignoreTouches();
    }
    for (const BarricadeSaveRecord& record : barricadeDemoData) {
        makeBarricade(game.barricade.nextNumber(), record).handle().ignoreTouches();
    }
}

} // namespace standto
