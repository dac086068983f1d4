#include "playtest.h"

#include <gmock/gmock.h>

#include <nlohmann/json.hpp>

#include "scratch_folder.h"

namespace standto {
namespace {

TEST(Playtest, ABadLineIsRefusedAndChangesNothing) {
    const ScratchFolder folder;
    Playtest playtest(folder.path());
    playtest.state(); // takes the opening sounds off the list
    const std::string before = playtest.state().dump();

    for (const char* line :
         {"", "jump", "tap 568", "tap 568 320 1", "tap 568 320x", "tap nan 320", "wait", "wait -1",
          "wait 1e999", "release now", "state all", "shot", "shot /dev/null/x"}) {
        EXPECT_TRUE(playtest.command(line).contains("error")) << line;
    }
    EXPECT_EQ(playtest.state().dump(), before);

    EXPECT_EQ(playtest.command("  tap\t568  320.5 \r").dump(), R"({"ok":true})");
    EXPECT_NE(playtest.command("state").dump(), before);
}

TEST(Playtest, TheSameSeedAndScriptGiveTheSameAnswersDrawnOrNot) {
    const auto demoAfterAWhile = [](std::uint64_t seed, bool drawn) {
        const ScratchFolder folder;
        Playtest playtest(folder.path(), seed);
        for (const char* line : {"tap 568 320", "tap 568 320", "tap 886 568", "wait 10000"})
            playtest.command(line);
        EXPECT_TRUE(!drawn || playtest.shot(folder.path() / "demo.png"));
        playtest.wait(10s);
        return playtest.state();
    };
    const Table first = demoAfterAWhile(1, false);
    ASSERT_FALSE(first["zombie"].empty());
    EXPECT_EQ(Table::diff(first, demoAfterAWhile(1, true)).dump(), "[]");
    EXPECT_FALSE(first == demoAfterAWhile(2, false));
}

} // namespace
} // namespace standto
