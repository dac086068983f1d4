/*
 * Sends lines of text to a playtest as a script would and compares the states it reports. Bad
 * lines must leave the state untouched, and equal seeds and scripts must lead to equal states,
 * whether or not pictures are taken on the way.
 */
#include "playtest.h"

#include <gmock/gmock.h>

#include <nlohmann/json.hpp>

#include "prepared_saves.h"
#include "scratch_folder.h"
#include "scripted_player.h"

namespace standto {
namespace {

TEST(Playtest, ABadLineIsRefusedAndChangesNothing) {
    const ScratchFolder folder;
    Playtest playtest(folder.path());
    playtest.state(); // takes the opening sounds off the list
    const std::string before = playtest.state().dump();

    // Among these are numbers that are missing, too many, trailed by a letter, negative, not a
    // number or too large for a double. The last line names a file inside something that is no
    // folder.
    for (const char* line :
         {"", "jump", "tap 568", "tap 568 320 1", "tap 568 320x", "tap nan 320", "wait", "wait -1",
          "wait 1e999", "release now", "state all", "shot", "shot /dev/null/x"}) {
        EXPECT_TRUE(playtest.command(line).contains("error")) << line;
    }
    EXPECT_EQ(playtest.state().dump(), before);

    // Blanks, a tab, a fraction and a carriage return at the end are all accepted. The state then
    // differs from before, which shows that the comparison above can notice a change.
    EXPECT_EQ(playtest.command("  tap\t568  320.5 \r").dump(), R"({"ok":true})");
    EXPECT_NE(playtest.command("state").dump(), before);
}

TEST(Playtest, TheSameSeedAndScriptGiveTheSameAnswersDrawnOrNot) {
    const auto demoAfterAWhile = [](std::uint64_t seed, bool drawn) {
        const ScratchFolder folder;
        Playtest playtest(folder.path(), seed);
        for (const char* line : {"tap 568 320", "tap 568 320", "tap 886 568", "wait 10000"}) {
            playtest.command(line);
        }
        // The picture is taken in the middle of the run, so that any effect of drawing on the game
        // has 10 s to show in the state.
        EXPECT_TRUE(!drawn || playtest.shot(folder.path() / "demo.png"));
        playtest.wait(10s);
        return playtest.state();
    };
    const Table first = demoAfterAWhile(1, false);
    // Without zombies on the field the comparisons below would prove little.
    ASSERT_FALSE(first["zombie"].empty());
    // The difference is a JSON patch, and an empty one means equal. If the test fails, it names
    // the values that differ.
    EXPECT_EQ(Table::diff(first, demoAfterAWhile(1, true)).dump(), "[]");
    EXPECT_FALSE(first == demoAfterAWhile(2, false));
}

TEST(Playtest, ARecordedBattleComesOutTheSameDrawnOrNot) {
    // The attack, the figures, a muster, the overview, a pause with a scroll, and the rest of the fight.
    constexpr const char* recording[] = {
        "wait 2500",    "tap 1056 576", "wait 9000", "tap 64 484",   "wait 4000",    "tap 64 408",
        "wait 3000",    "press 80 576", "wait 1500", "release",      "tap 1056 576", "wait 1200",
        "press 20 320", "move 220 300", "release",   "tap 1056 576", "wait 15000"};
    // This temporary folder is gone when the statement ends, so the save set has to carry all that
    // the replays load.
    const SaveSet save = preparedSave(20, ScratchFolder().path());
    const auto replay = [&](bool drawn) {
        const ScratchFolder folder;
        Playtest playtest(folder.path());
        ScriptedPlayer(playtest).load(save);
        for (const char* line : recording) {
            EXPECT_FALSE(playtest.command(line).contains("error")) << line;
            // The drawn replay takes a picture after each line, at a quarter of the size in both
            // directions.
            EXPECT_TRUE(!drawn || playtest.shot(folder.path() / "battle.png", contentSize * 0.25));
        }
        return playtest.state();
    };
    const Table undrawn = replay(false);
    // Makes sure that the recording still leads to a real fight and does not just match two idle
    // fields.
    ASSERT_GT(undrawn["zombiesKilled"], 10);
    EXPECT_EQ(Table::diff(undrawn, replay(true)).dump(), "[]");
}

} // namespace
} // namespace standto
