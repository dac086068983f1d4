/*
 * Plays whole games through their buttons to pin down what a save holds, which saves can be read
 * back and what a refused one leaves untouched. A fixture sets up level 9 with gaps in its
 * numbering; the tests save it, often damage one file on the disk, then load and compare the live
 * game with what was expected. In the list files number n is entry n - 1, so "/3" of the units is
 * soldier 4. Loops that damage files write a new save in each pass, so that one damage does not
 * reach the next.
 */
#include "flow/flow_test.h"
#include "flow/save_files.h"
#include "state/buildings.h"
#include "state/handlers.h"
#include "state/soldiers.h"
#include "state/walls.h"

namespace standto {
namespace {

using namespace testing;
using enum PerformanceGrade;

constexpr const char* header = "saveGameData.json";
constexpr const char* goals = "goalSaveData.json";
constexpr const char* debris = "debrisSaveData.json";
constexpr const char* units = "unitSaveData.json";
constexpr const char* barricades = "barricadeSaveData.json";
constexpr const char* obstacles = "obstacleSaveData.json";
constexpr const char* grades = "playerPerformanceData.json";

// Joins the keys in the order in which the record gives them, so one string comparison checks
// their order as well as their presence: x and y give "x y".
std::string keysOf(const Table& record) {
    std::string keys;
    for (const auto& item : record.items()) keys += (keys.empty() ? "" : " ") + item.key();
    return keys;
}

// A game with known contents and a way to damage its files. The tests lean on the numbers left by
// SetUp: soldiers 1, 2 and 4, barricades 2 and 3, goals 1 and 3, and no obstacle 7.
class Saves : public FlowTest {
protected:
    // Level 9, with a gap in the numbers of the soldiers, the barricades, the obstacles and the buildings.
    void SetUp() override {
        // Has to come first, because it passes through a new game and a purge, which would sweep
        // away things placed earlier.
        planLevel(9);
        for (double y : {1300, 1400, 1500, 1600}) placeSoldier({1700.5, y});
        placeBarricade({1850, 1400});
        placeBarricade({1850, 1500}, 1200, 2);
        placeBarricade({1850, 1600}).occupied = false;
        makeEnemyGoal(3).health = 640;
        removeUnit(3);
        removeBarricade(1);
        removeObstacle(7);
        game.unit[4].fireLevel = 3;
        game.unit[4].unitClass = UnitClass::veteran;
        game.unit[4].isSharpShooter = true;
        // No two of these numbers are alike, so two fields swapped in the header would show.
        game.score = 4321;
        game.money = 876;
        game.fatiguePotions = 2;
        game.healthPotions = 3;
        game.maximumSupplyOfAmmo = 41;
        game.totalZombies = 77;
        game.attackFromBottom = true;
        game.planningStageLoopTickCounter = 55;
        game.playerPerformanceData = {aPlus, c, e};
    }

    // Puts the JSON at a place in a file. With no place it is the whole file; with no JSON that is deleted.
    void tamper(const char* file, std::string_view place, std::string_view json) {
        // A text that is blank but not empty, such as " ", still counts as JSON here and
        // overwrites the file instead of deleting it.
        if (place.empty() && json.empty()) {
            std::filesystem::remove(folder.path() / file);
        } else if (place.empty()) {
            folder.write(file, json);
        } else {
            // A JSON Patch of one step. Its target must already exist and the file must still
            // parse, so a place is no use in a file that was broken as a whole.
            const Table change =
                json.empty() ? Table{{"op", "remove"}, {"path", place}}
                             : Table{{"op", "replace"}, {"path", place}, {"value", Table::parse(json)}};
            folder.write(file, fileTable(file).patch(Table::array({change})).dump());
        }
    }
};

TEST_F(Saves, KeepTheirFileNamesTheirKeysAndANullForEachGap) {
    saveGame();
    saveGame();
    autoSaveGame();

    // Each slot has six files of its own, but there is a single grades file, and the auto-save
    // adds no second one.
    EXPECT_THAT(allFiles(),
                UnorderedElementsAre(Key(header), Key(goals), Key(debris), Key(units), Key(barricades),
                                     Key(obstacles), Key(grades), Key("autoSaveGameData.json"),
                                     Key("goalAutoSaveData.json"), Key("debrisAutoSaveData.json"),
                                     Key("unitAutoSaveData.json"), Key("barricadeAutoSaveData.json"),
                                     Key("obstacleAutoSaveData.json"), Key("bestScores.score")));
    EXPECT_EQ(fileTable(header), Table::parse(R"({
        "level": 9, "score": 4321, "money": 876, "planningStageLoopTickCounter": 55, "totalZombies": 77,
        "planningStageTutorialDone": true, "pauseTutorialDone": false, "fatiguePotions": 2,
        "healthPotions": 3, "attackFromTop": true, "attackFromRight": true, "attackFromBottom": true,
        "attackFromLeft": true, "maximumSupplyOfAmmo": 41})"));
    EXPECT_EQ(fileTable(goals), Table::parse(R"([
        {"x": 1472, "y": 1536, "health": 1000, "isBeingWorkedOnBy": 0}, null,
        {"x": 1728, "y": 1984, "health": 640, "isBeingWorkedOnBy": 0}])"));
    EXPECT_EQ(fileTable(barricades), Table::parse(R"([null,
        {"xLoc": 1850, "yLoc": 1500, "health": 1200, "isDead": false, "myNumber": 2, "level": 2,
         "isBeingWorkedOnBy": 0},
        {"xLoc": 1850, "yLoc": 1600, "health": 500, "isDead": false, "myNumber": 3, "level": 0,
         "isBeingWorkedOnBy": 0, "occupied": false}])"));
    EXPECT_EQ(fileTable(debris), Table::parse(R"([{"x": 1050, "y": 1600}])"));
    EXPECT_EQ(fileTable(grades), Table::parse(R"(["A+", "C", "E"])"));
    EXPECT_EQ(keysOf(fileTable(obstacles)[0]), "x y myScale mySprite myIcon level health isDead myNumber");

    const Table squad = fileTable(units);
    ASSERT_EQ(squad.size(), 4u);
    EXPECT_TRUE(squad[2].is_null());
    EXPECT_EQ(squad[3]["class"], "veteran");
    EXPECT_EQ(keysOf(squad[3]),
              "myNumber xLoc yLoc firstName lastName age portrait levelStars experience fireLevel meleeLevel "
              "healthLevel fixLevel class health fatigue ammoCount isDead isResting facing isSharpShooter "
              "isWorking workingOnBarricadeID workingOnObstacleID workingOnEnemyGoalID isNappingInABed");
}

TEST_F(Saves, BringEveryoneBackUnderHisOwnNumberWithTheWaveAsItHadGrown) {
    const std::string saved = contentsOf(captureGame());
    // Copies just the profile part of the soldier, which outlasts the unit that the quit and the
    // load replace.
    const UnitProfile veteran = game.unit[4];
    chooseSetting(saveSetting);
    EXPECT_TRUE(shows("Game saved!"));
    // Potions outlive a quit, so unless they are zeroed a load that forgot them would still pass.
    game.fatiguePotions = game.healthPotions = game.maximumSupplyOfAmmo = 0;
    chooseSetting(quitSetting);

    tapImage("startMenuLoad.png");
    EXPECT_THAT(textsBeside(loadPicture), ElementsAre("9", "876", "4321"));
    tapImage("autoSaveButton.png");
    EXPECT_TRUE(shows(loadPicture)) << "there is no auto-save";
    tapImage("playerSaveButton.png");

    EXPECT_EQ(game.playSession, PlaySession::planning);
    EXPECT_EQ(contentsOf(captureGame()), saved);
    EXPECT_EQ(game.unit.find(3), nullptr);
    EXPECT_TRUE(static_cast<const UnitProfile&>(game.unit[4]) == veteran);
    EXPECT_EQ(game.stillLivingUnits, 3);
}

TEST_F(Saves, LoadingInAPauseEndsTheAttackAndEachButtonGivesItsOwnSave) {
    saveGame();
    game.money = 12;
    // The start of the attack writes the auto-save with the 12 just set, while the player's save
    // keeps its 876.
    fightAlone();
    placeZombie({2400, 1500});
    pause();
    game.tutorialWanted = true;

    chooseSetting(loadSetting);
    EXPECT_THAT(textsBeside(loadPicture), ElementsAre("9", "876", "4321", "9", "12", "4321"));
    tapImage("autoSaveButton.png");
    EXPECT_EQ(game.money, 12);
    EXPECT_TRUE(game.tutorialWanted) << "only the menu's Load turns the tutorial down";

    play.wait(10s);
    EXPECT_EQ(game.playSession, PlaySession::planning);
    EXPECT_EQ(game.zombie.count(), 0);
    // The count goes on from the saved 55 and not from 0; these ten seconds add 3 to it.
    EXPECT_EQ(game.planningStageLoopTickCounter, 55 + 3);
}

TEST_F(Saves, ThatAreDamagedLeaveTheRunningGameAndTheFilesAlone) {
    // Each row alone must get the whole save refused: a file is gone, is no JSON or has the wrong
    // shape, or one value has the wrong type, is out of range or has a fraction where none is
    // allowed. Rows that reach inside a record keep away from /2 of the units and /0 of the
    // barricades, which are null here and have nothing to replace.
    const struct {
        const char* file;
        const char* place;
        const char* json;
    } damages[] = {
        {debris, "", ""},
        {units, "", ""},
        {obstacles, "", R"([{"x": 10)"},
        {barricades, "", "{}"},
        {header, "", "[]"},
        {header, "", " "},
        {header, "/level", "0"},
        {header, "/level", "31"},
        {header, "/level", "2.5"},
        {header, "/money", R"("plenty")"},
        {header, "/score", "1e300"},
        {header, "/attackFromTop", "1"},
        {header, "/totalZombies", ""},
        {goals, "", "[]"},
        {goals, "/0", "null"},
        {goals, "/2", "7"},
        {goals, "",
         R"([{"x": 0, "y": 0, "health": 1, "isBeingWorkedOnBy": 0}, null, null,
             {"x": 0, "y": 0, "health": 1, "isBeingWorkedOnBy": 0}])"},
        {units, "/0/fireLevel", "6"},
        {units, "/0/fixLevel", "0"},
        {units, "/1/facing", R"("north")"},
        {units, "/1/class", R"("general")"},
        {units, "/3/portrait", R"("../icon.png")"},
        {units, "/3/xLoc", "null"},
        {units, "/3/lastName", "12"},
        {barricades, "/1/level", "5"},
        {barricades, "/2/occupied", R"("yes")"},
        {obstacles, "/0/level", "0"},
        {units, "/0/experience", "1000000.5"},
        {units, "/1/ammoCount", "1e300"},
        {barricades, "/1/health", "-1000000.5"},
        {obstacles, "/0/health", "2e9"},
        {units, "/0/levelStars", "1.5"},
        {units, "/1/meleeLevel", "2.5"},
        {units, "/3/workingOnObstacleID", "7.5"},
        {units, "/0/myNumber", "1.5"},
        {barricades, "/1/level", "1.5"},
        {barricades, "/2/isBeingWorkedOnBy", "0.5"},
        {obstacles, "/0/level", "3.5"},
        {goals, "/0/health", "1e7"},
        {goals, "/2/isBeingWorkedOnBy", "0.5"},
        {header, "/money", "876.5"},
        {header, "/fatiguePotions", "2.25"},
    };
    const std::string running = contentsOf(captureGame());
    for (const auto& [file, place, json] : damages) {
        SCOPED_TRACE(std::string(file) + ' ' + place + ' ' + json);
        saveGame();
        tamper(file, place, json);
        const auto files = allFiles();
        // Clears what the last pass put up, since an old notice would satisfy shows() below.
        game.flourishes.removeAll();

        chooseSetting(loadSetting);
        ASSERT_EQ(game.playSession, PlaySession::planning);
        EXPECT_TRUE(shows("The saved game could not be read!"));
        EXPECT_EQ(contentsOf(captureGame()), running);
        EXPECT_EQ(allFiles(), files);
        tapExit();
    }
    // Planning ticks once in 1000 ms and stands still while the settings are open. Going from 55
    // to just 56 shows that it runs again and did not run on during the passes.
    play.wait(1100ms);
    EXPECT_EQ(game.planningStageLoopTickCounter, 56);
}

TEST_F(Saves, ThatAreDamagedLeaveTheMenuUpUnlessTheOtherCanBeRead) {
    saveGame();
    const SaveSet sound = captureGame();
    tamper(units, "", "");
    chooseSetting(quitSetting);
    game.tutorialWanted = true;

    tapImage("startMenuLoad.png");
    EXPECT_TRUE(shows("The saved game could not be read!"));
    ASSERT_TRUE(shows(menuPicture));
    EXPECT_TRUE(game.tutorialWanted);

    // One readable slot is enough to open the load screen. The player's save is still damaged, so
    // its button must leave that screen up.
    ASSERT_TRUE(writeSave(SaveSlot::autoSave, sound));
    tapImage("startMenuLoad.png");
    EXPECT_FALSE(shows(menuPicture));
    EXPECT_FALSE(game.tutorialWanted);
    tapImage("playerSaveButton.png");
    ASSERT_TRUE(shows(loadPicture));
    tapImage("autoSaveButton.png");
    EXPECT_EQ(game.unit.count(), 3);
}

TEST_F(Saves, TakeAFractionWhereAKeyIsAnyNumberAndKeepTheNearestWholeOneWhereTheGameDoes) {
    // Health, experience, fatigue and ammo go to the nearest whole number, with halves away from
    // zero: 12.5 becomes 13 and -20.5 becomes -21, where rounding halves to even would give 12 and
    // -20. Places and scales keep their fraction, as 1700.25 does. Each lambda reads the value
    // back from the live game.
    const struct {
        const char* file;
        const char* place;
        const char* json;
        double (*loaded)();
        double expected;
    } fractions[] = {
        {units, "/0/experience", "55.5", [] { return double(game.unit[1].experience); }, 56},
        {units, "/0/health", "99.4", [] { return double(game.unit[1].health); }, 99},
        {units, "/1/fatigue", "12.5", [] { return double(game.unit[2].fatigue); }, 13},
        {units, "/3/ammoCount", "0.49", [] { return double(game.unit[4].ammoCount); }, 0},
        {units, "/3/xLoc", "1700.25", [] { return game.unit[4].position().x; }, 1700.25},
        {barricades, "/1/health", "987.5", [] { return double(game.barricade[2].health); }, 988},
        {barricades, "/2/health", "-20.5", [] { return double(game.barricade[3].health); }, -21},
        {barricades, "/2/yLoc", "1600.75", [] { return game.barricade[3].position().y; }, 1600.75},
        {obstacles, "/0/health", "1234.4", [] { return double(game.obstacle[1].health); }, 1234},
        {obstacles, "/0/myScale", "1.25", [] { return game.obstacle[1].sprite.scale().x; }, 1.25},
        {goals, "/0/health", "999.5", [] { return double(game.enemyGoal[1].health); }, 1000},
        {goals, "/2/x", "1728.5", [] { return game.enemyGoal[3].position().x; }, 1728.5},
    };
    for (const auto& [file, place, json, loaded, expected] : fractions) {
        SCOPED_TRACE(std::string(file) + ' ' + place + ' ' + json);
        saveGame();
        tamper(file, place, json);

        chooseSetting(loadSetting);
        tapImage("playerSaveButton.png");
        ASSERT_EQ(game.playSession, PlaySession::planning);
        EXPECT_EQ(loaded(), expected);
    }
}

// As many copies of a list's first record as asked for, all on the same spot.
Table heapOf(const Table& list, int count) {
    // Skips leading nulls, as the barricades here begin with one. The list must hold a record,
    // because the iterator is dereferenced next.
    const auto first = std::ranges::find_if(list, [](const Table& record) { return !record.is_null(); });
    // The parentheses pick the constructor that repeats a value; braces would make a list of two
    // items, the count and the record.
    return Table(static_cast<std::size_t>(count), *first);
}

Vec2 placeOf(const Table& record) {
    // Soldiers and barricades are saved with xLoc and yLoc, but obstacles, debris and goals with x
    // and y.
    const bool spelledLong = record.contains("xLoc");
    return {record[spelledLong ? "xLoc" : "x"], record[spelledLong ? "yLoc" : "y"]};
}

TEST_F(Saves, HoldNoMoreOfAKindThanPlayCanMakeAndPlayOnFromAHeapAtTheLimit) {
    // The most that a save may hold of each kind, and how many the game has after the load. Both
    // sides of the limit are tried: 20 soldiers load, 21 are refused.
    const struct {
        const char* file;
        int most;
        int (*loaded)();
    } kinds[] = {
        {units, 20, [] { return game.unit.count(); }},
        {goals, 3, [] { return game.enemyGoal.count(); }},
        {obstacles, 22, [] { return game.obstacle.count(); }},
        {barricades, 1000, [] { return game.barricade.count(); }},
        {debris, 1000, [] { return game.damagedBuildingDebris.count(); }},
    };
    const SaveSet level9 = captureGame();
    for (const auto& [file, most, loaded] : kinds) {
        for (int count : {most, most + 1}) {
            SCOPED_TRACE(std::string(file) + ' ' + std::to_string(count));
            // A readable auto-save would be enough to open the load screen, and the refusal would
            // not show.
            deleteSaves(); // and the auto-save of the fight before
            ASSERT_TRUE(writeSave(SaveSlot::playerSave, level9));
            const Table heap = heapOf(fileTable(file), count);
            tamper(file, "", heap.dump());
            const auto files = allFiles();
            game.flourishes.removeAll();

            chooseSetting(loadSetting);
            if (count > most) {
                EXPECT_TRUE(shows("The saved game could not be read!"));
                EXPECT_EQ(allFiles(), files);
                tapExit();
                continue;
            }
            tapImage("playerSaveButton.png");
            ASSERT_EQ(game.playSession, PlaySession::planning);
            EXPECT_EQ(loaded(), count);
            play.wait(6s);
            fight();
            placeZombie(placeOf(heap[0]));
            play.wait(6s);
            pause();
        }
    }
}

TEST_F(Saves, KeepANumberThatPlayCarriesPastWhatASaveMayHoldAtTheNearestThatItMay) {
    saveGame();
    // Both values sit exactly on the limit, so they still load, and the next payout and tick carry
    // them past it.
    tamper(header, "/money", "500000000");
    tamper(header, "/planningStageLoopTickCounter", "1000000");
    chooseSetting(loadSetting);
    tapImage("playerSaveButton.png");
    play.wait(3s);
    // Without this the test would also pass if no payout came, as the auto-save would hold the
    // limit anyway.
    ASSERT_GT(game.money, 500'000'000) << "the farm has paid out";
    fight();

    const auto autoSave = readSave(SaveSlot::autoSave);
    ASSERT_TRUE(autoSave);
    EXPECT_EQ(autoSave->header.money, 500'000'000);
    EXPECT_EQ(autoSave->header.planningStageLoopTickCounter, 1'000'000);
}

TEST_F(Saves, ThatWouldNotBeReadBackAreNotWrittenAndLeaveTheOldOneWhole) {
    // Each spoiler changes one thing in a fresh capture: 1000 barricades added to the three
    // entries there make 1003 against a limit of 1000, 4 << 20 gives a name of 4,194,304 letters,
    // and NaN has no spelling in JSON.
    const struct {
        const char* what;
        void (*spoil)(SaveSet&);
    } spoilers[] = {
        {"more barricades than a save may hold",
         [](SaveSet& set) { set.barricades.insert(set.barricades.end(), 1000, BarricadeSaveRecord{}); }},
        {"a file too large to be read",
         [](SaveSet& set) { set.units[0]->profile.firstName = std::string(4 << 20, 'W'); }},
        {"a place that is no number",
         [](SaveSet& set) { set.obstacles[0]->position.x = std::numeric_limits<double>::quiet_NaN(); }},
    };
    saveGame();
    const auto files = allFiles();
    for (const auto& [what, spoil] : spoilers) {
        SCOPED_TRACE(what);
        SaveSet set = captureGame();
        spoil(set);
        EXPECT_FALSE(writeSave(SaveSlot::playerSave, set));
        EXPECT_TRUE(allFiles() == files);
    }

    game.unit[1].firstName = std::string(4 << 20, 'W');
    saveGame();
    EXPECT_TRUE(shows("Game could not be saved!"));
    EXPECT_TRUE(allFiles() == files);
}

TEST_F(Saves, StagedUnderADamagedHeaderAreDroppedAndTheOldSaveStays) {
    saveGame();
    const auto files = allFiles();
    // A staged file bears the name of its target with .saving added. The empty units list would
    // show as a squad of none if it got through, but the header beside it, cut off after its
    // brace, condemns the whole set.
    folder.write("unitSaveData.json.saving", "[]");
    folder.write("saveGameData.json.saving", "{");

    chooseSetting(quitSetting);
    ASSERT_TRUE(shows(menuPicture));
    EXPECT_EQ(allFiles(), files);
    tapImage("startMenuLoad.png");
    tapImage("playerSaveButton.png");
    EXPECT_EQ(game.unit.count(), 3);
}

TEST_F(Saves, WithDamagedGradesLoadWithNone) {
    // Damaged grades do not cost the player the save, unlike the other files. The empty text
    // deletes the file, and one bad entry drops the good "A" beside it too.
    for (const char* json : {"", "[", "{}", R"(["A", "Z"])", R"(["A", 3])"}) {
        saveGame();
        tamper(grades, "", json);
        const auto set = readSave(SaveSlot::playerSave);
        ASSERT_TRUE(set) << json;
        EXPECT_THAT(set->grades, IsEmpty()) << json;
    }
}

TEST_F(Saves, AcceptAndPlayOnFromEveryOddityThatAGameCanLeaveBehind) {
    // Number 27 stretches the list to 27 entries, 23 of them null. It must still load, so the
    // limit of 20 soldiers applies to records and not to entries.
    makeUnit(27, newRecruit({-250, 3400})).experience = 140;
    game.unit[1].health = 130;
    game.unit[2].health = -12;
    for (Unit& unit : game.unit) unit.isWorking = true;
    // None of these numbers leads anywhere: barricade 1 and obstacle 7 were removed, and there is
    // no goal 2 or barricade 40. Soldiers 3 and 19, named as workers below, are missing too.
    game.unit[1].workingOnBarricadeID = 1;
    game.unit[2].workingOnObstacleID = 7;
    game.unit[4].workingOnEnemyGoalID = 2;
    game.unit[27].workingOnBarricadeID = 40;
    game.barricade[2].health = 1530;
    game.barricade[2].isBeingWorkedOnBy = 3;
    game.barricade[3].health = -20;
    game.enemyGoal[3].isBeingWorkedOnBy = 19;
    saveGame();

    chooseSetting(loadSetting);
    tapImage("playerSaveButton.png");
    ASSERT_EQ(game.unit.count(), 4);
    EXPECT_EQ(game.unit[27].position(), (Vec2{-250, 3400}));
    // Obstacle 20 lies beyond the gap left by 7; a list closed up on loading would put number 21
    // here.
    EXPECT_EQ(game.obstacle[20].mySprite, "obstacle4");

    play.wait(13s);
    fightAlone();
    play.wait(10s);
    pause();
    chooseSetting(quitSetting);
    EXPECT_TRUE(shows(menuPicture));
}

} // namespace
} // namespace standto
