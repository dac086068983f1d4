// How the monkey gets to where a round starts, and back to the menu: by prepared saves and by touch.
#include "flow/save_files.h"
#include "monkey.h"
#include "state/buildings.h"
#include "state/game_state.h"
#include "state/hud.h"
#include "state/soldiers.h"

namespace standto {
namespace {

constexpr Bounds farmyard{1000, 1200, 2000, 1800};
constexpr Vec2 quitSpot = screenCentre + Vec2{135, -80};

bool isAtMenu() {
    return answers(shownImage("startMenuStart.png"));
}

bool isPlanning() {
    return inSession(PlaySession::planning);
}

bool canQuit() {
    return (isPlanning() || inSession(PlaySession::gamePaused)) && game.openPanels.empty();
}

} // namespace

// A soldier in any condition, often so short of rounds that it comes to blows.
UnitSaveRecord Monkey::rollSoldier() {
    UnitSaveRecord record = {
        within(farmyard),
        {.firstName = "Pvt.Tom", .lastName = "Noddy", .age = "Age: 20", .portrait = oneOf(portraits)}};
    UnitProfile& unit = record.profile;
    for (int* skill : {&unit.fireLevel, &unit.meleeLevel, &unit.healthLevel, &unit.fixLevel}) {
        *skill = between(1, maximumSkill);
    }
    unit.levelStars = between(0, maximumStars);
    unit.experience = between(0, 100);
    unit.health = between(20, 100);
    unit.fatigue = between(0, 100);
    // About half of the soldiers get 0 to 3 rounds, the others 0 to 100.
    unit.ammoCount = between(0, chance(50) ? 3 : 100);
    unit.isResting = chance(20);
    return record;
}

// The save is rolled in full before the opening's needs overwrite parts of it, so the overrides
// use no dice.
SaveSet Monkey::rollSave() {
    SaveSet save;
    save.header = {.level = between(2, lastLevel),
                   .score = between(0, 3000),
                   .money = between(0, 20000),
                   .planningStageLoopTickCounter = chance(30) ? 209 : 0,
                   .totalZombies = between(3, 80),
                   .fatiguePotions = between(0, 3),
                   .healthPotions = between(0, 3),
                   .attackFromTop = chance(50),
                   .attackFromRight = true,
                   .attackFromBottom = chance(50),
                   .attackFromLeft = chance(50),
                   .maximumSupplyOfAmmo = between(0, startingSupplyOfAmmo)};

    // The farmhouse has to stay first: the farmhouseFalls opening weakens the front goal.
    save.goals = {GoalSaveRecord{{1472, 1536}, between(500, enemyGoalMaxHealth)}};
    if (save.header.level >= firstWellLevel) save.goals.push_back({{{1856, 1088}, between(1, 500)}});
    // At least one soldier is rolled, as the next line and the lastManFalls opening use the front
    // one.
    for (int k = between(1, maximumUnits); k > 0; --k) save.units.push_back(rollSoldier());
    save.units.front()->profile.isSharpShooter = chance(60);
    for (int k = between(0, 12); k > 0; --k) {
        save.barricades.push_back({{within(farmyard), between(0, topBarricadeLevel), between(0, 500)}});
        save.obstacles.push_back(
            {{within(farmyard), 1, "obstacle1", "obstacleGreyIcon", 1, between(1, 500)}});
    }

    if (opening_ == Opening::lastVictory) save.header.level = lastLevel;
    if (opening_ == Opening::victory || opening_ == Opening::lastVictory) save.header.totalZombies = 0;
    if (opening_ == Opening::farmhouseFalls) save.goals.front()->health = 1;
    if (opening_ == Opening::lastManFalls) {
        save.units.resize(1);
        save.units.front()->profile.health = 0;
    }
    return save;
}

void Monkey::load(const SaveSet& save) {
    // Has to come before the taps: declining a new game brings the menu up afresh, and only then
    // does it find the save.
    require(writeSave(SaveSlot::playerSave, save), "the prepared save cannot be written");
    tapImage("startMenuStart.png"); // the menu looks for saves only as it opens
    tapImage("newGameConfirmButtonsNo.png");
    tapImage("startMenuLoad.png");
    tapImage("playerSaveButton.png");
    tapUntil(isPlanning, "the planning stage");
}

// The menu, demo and tutorial openings are reached by touch alone; the others load a rolled save
// and, except for planning, start the battle. The victories and the falls need no further step,
// since their saves already hold the condition.
void Monkey::reachOpening() {
    if (opening_ == Opening::menu) return;
    if (opening_ == Opening::demo) return tapImage("startMenuCredits.png");
    if (opening_ == Opening::tutorial) {
        tapImage("startMenuStart.png");
        tapImage("newGameConfirmButtonsYes.png");
        tapUntil(isPlanning, "the tutorial offer");
        return tapImage("yesBox.png");
    }

    load(rollSave());
    if (opening_ == Opening::planning) return;

    wait(2500ms);
    tap(battleButtonSpot);
    if (opening_ == Opening::watchdog) game.gameLoopTimer.pause();
    wait(Millis(between(2000, 20000)));
    if (opening_ == Opening::pause) tap(battleButtonSpot);
}

// Trying whatever answers is all that it should take to get on from any screen.
void Monkey::tapUntil(bool (*hasArrived)(), const char* destination) {
    // The test comes before the tap, so nothing is touched if the place is already reached. A
    // thousand tries of 250 ms make 250 seconds of game time.
    for (int tries = 0; !hasArrived(); ++tries) {
        require(tries < 1000, std::string("there is no way on to ") + destination);
        tap(aim());
        wait(250ms);
    }
}

// Being drawn is not enough: the picture's middle has to answer, so one that is covered by
// something else throws instead of sending the tap astray.
void Monkey::tapImage(std::string_view file) {
    const Object picture = shownImage(file);
    require(answers(picture), std::string(file) + " does not answer");
    tap(picture.contentBounds().centre());
}

// At the menu already, it skips the loop but still waits and has the referee take its census,
// which is how the first visit sets the measure for the last.
void Monkey::goToMenu() {
    for (int tries = 0; !isAtMenu(); ++tries) {
        require(tries < 100, "the game cannot be quit");
        if (tries > 0) drag(); // a barricade that lies under the settings button gets the tap first
        tapUntil([] { return isAtMenu() || canQuit(); }, "the menu");
        // The tapping may itself have ended at the menu, where the taps on settings and quit would
        // press whatever lies there.
        if (isAtMenu()) break;
        wait(1000ms);
        // Neither tap is checked here; if they miss, the loop's test fails and the next try starts
        // with a drag.
        tap(settingsSpot);
        tap(quitSpot);
    }
    wait(6000ms); // for the last flourishes to fade
    referee_.atMenu();
}

} // namespace standto
