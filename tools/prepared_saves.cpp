/*
 * Builds saves by filling the global game and capturing it. preparedSave opens a Playtest, sets
 * the level and supplies, raises the farm, mans the posts and returns what captureGame gives;
 * leaveLoneSoldier strips such a save down afterwards. The level must be set before raiseFarm,
 * which reads it.
 */
#include "prepared_saves.h"

#include <numbers>

#include "flow/saving.h"
#include "playtest.h"
#include "state/buildings.h"
#include "state/game_state.h"
#include "state/level_table.h"
#include "state/soldiers.h"
#include "state/walls.h"

namespace standto {
namespace {

std::vector<Vec2> ringRoundFarmhouse(Vec2 radii, int places) {
    std::vector<Vec2> ring;
    for (int place = 0; place < places; ++place) {
        // Place 0 lies at +x. With radii {400, 330} and 32 places, the step is 11.25 degrees and
        // place 8 lies at {0, 330}.
        const double angle = 2 * std::numbers::pi * place / places;
        ring.push_back(farmhouse().position() +
                       Vec2{std::round(radii.x * std::cos(angle)), std::round(radii.y * std::sin(angle))});
    }
    return ring;
}

void raiseFarm() {
    loadLevelData();
    if (game.level > firstWellLevel) makeEnemyGoal(2);
    if (game.level > secondWellLevel) makeEnemyGoal(3);
    setUpStartingObstacles();
    for (Vec2 at : ringRoundFarmhouse({400, 330}, 32)) {
        makeBarricade(game.barricade.nextNumber(),
                      {.position = at, .level = topBarricadeLevel, .health = barricadeMaxHealth.back()});
    }
}

UnitSaveRecord master(Vec2 at) {
    UnitSaveRecord record = newRecruit(at);
    UnitProfile& unit = record.profile;
    unit.fireLevel = unit.meleeLevel = unit.healthLevel = unit.fixLevel = maximumSkill;
    unit.unitClass = UnitClass::elite;
    unit.ammoCount = 100;
    return record;
}

} // namespace

SaveSet preparedSave(int level, const std::filesystem::path& documentsFolder) {
    // Never called, but it must live until captureGame has read the game.
    const Playtest workshop(documentsFolder);
    game.level = level;
    game.fatiguePotions = game.healthPotions = 20;
    // One grade for each level before this one, so none for level 1. The level must be at least 1,
    // since the count is unsigned.
    game.playerPerformanceData.assign(level - 1, PerformanceGrade::b);
    raiseFarm();
    for (Vec2 post : squadPosts()) makeUnit(game.unit.nextNumber(), master(post));
    return captureGame();
}

std::vector<Vec2> squadPosts() {
    // Smaller radii than the barricades' {400, 330} keep the squad inside their ring.
    return ringRoundFarmhouse({290, 220}, maximumUnits);
}

UnitSaveRecord& leaveLoneSoldier(SaveSet& save) {
    save.header.money = save.header.healthPotions = 0;
    save.barricades.clear();
    // Keeps the first soldier, to whom the returned reference points; it is good only as long as
    // the save is.
    save.units.resize(1);
    save.units[0]->profile.ammoCount = 0;
    return *save.units[0];
}

} // namespace standto
