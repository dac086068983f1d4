/*
 * Writes and reads tables and score lists in a scratch folder and checks what remains on disk
 * after success, failure and damage. Documents opens the folder for each test, and its count of
 * entries exposes leftovers of a write. FullDisk makes writes fail within a scope, and
 * hand-written files stand in for whatever a load may meet. The score tests build on the same
 * fixture and follow a list from loading through adding to saving.
 */
#include "platform/documents.h"

#include <gmock/gmock.h>
#include <sys/resource.h>
#include <sys/stat.h>

#include <csignal>
#include <nlohmann/json.hpp>

#include "platform/documents_folder.h"
#include "platform/score_list.h"
#include "scratch_folder.h"

namespace standto {
namespace {

using testing::ElementsAre;
using testing::Field;
using testing::IsEmpty;

class Documents : public testing::Test {
protected:
    Documents() { documents::open(folder.path()); }

    auto fileCount() const { return std::distance(std::filesystem::directory_iterator(folder.path()), {}); }

    ScratchFolder folder;
};

// While it lasts, a write fails after a file's first few bytes.
class FullDisk {
public:
    // Lowers the soft limit on file size to 8 bytes. The hard limit is kept, or the usual one
    // could not be restored. Going over the limit raises SIGXFSZ, which by default ends the
    // process, so the member below has it ignored before this body runs; the write then just
    // returns an error.
    FullDisk() {
        getrlimit(RLIMIT_FSIZE, &usualLimit_);
        const rlimit tight{8, usualLimit_.rlim_max};
        setrlimit(RLIMIT_FSIZE, &tight);
    }

    ~FullDisk() {
        setrlimit(RLIMIT_FSIZE, &usualLimit_);
        std::signal(SIGXFSZ, usualHandler_);
    }

private:
    rlimit usualLimit_{};
    void (*usualHandler_)(int) = std::signal(SIGXFSZ, SIG_IGN);
};

TEST_F(Documents, ATableComesBackWithItsOrderAndItsGaps) {
    // A backslash, a quote and forty opening brackets inside a string: they must come back
    // unchanged and not be taken for nesting or for the string's end.
    const std::string brackets = "\\\"" + std::string(40, '[');
    const Table table{{"z", 0.1}, {"a", {1, nullptr, true}}, {"words", brackets}};
    ASSERT_TRUE(documents::saveTable("first.json", table));
    ASSERT_TRUE(documents::rename("first.json", "second.json"));
    EXPECT_TRUE(documents::loadTable("second.json") == table);
    EXPECT_FALSE(documents::exists("first.json"));
    EXPECT_FALSE(documents::rename("first.json", "second.json"));

    EXPECT_TRUE(documents::remove("second.json"));
    // Removing a file that is already gone counts as success, whereas renaming one does not.
    EXPECT_TRUE(documents::remove("second.json"));
    EXPECT_EQ(fileCount(), 0);
}

TEST_F(Documents, AWriteThatFailsPartWayLeavesTheOldFileAndNothingElse) {
    folder.write("save.json", "[1]");
    // The scope ends the shortage before the checks, which need to read files and may have to
    // write a report.
    const bool saved = [] {
        const FullDisk full;
        return documents::saveTable("save.json", {"far too long for the room that is left"});
    }();
    EXPECT_FALSE(saved);
    EXPECT_EQ(folder.read("save.json"), "[1]");
    EXPECT_EQ(fileCount(), 1);
}

TEST_F(Documents, AnythingUnusableReadsAsNothing) {
    std::string manyKeys = "{";
    for (int key = 0; key < 200'000; ++key) manyKeys += '"' + std::to_string(key) + "\":0,";
    // The last three are well-formed JSON and are refused for their depth, their number of keys
    // and their size; the ones before them are not usable as JSON at all.
    const std::map<std::string, std::string> files{
        {"empty", ""},
        {"cut short", R"({"level": 3, "mon)"},
        {"run on", "[1] [2]"},
        {"closed too often", "]]:"},
        {"not UTF-8", "[\"\xff\xfe\"]"},
        {"beyond a double", "[1e999]"},
        {"deep", std::string(100'000, '[') + std::string(100'000, ']')},
        {"wide", manyKeys + R"("last":0})"},
        {"huge", '"' + std::string(20'000'000, 'x') + '"'},
    };
    for (const auto& [name, contents] : files) folder.write(name, contents);
    std::filesystem::create_directory(folder.path() / "folder");
    // Opening a pipe for reading normally blocks until somebody writes, so a load that did not
    // look at the kind of file first would hang here.
    ASSERT_EQ(mkfifo((folder.path() / "pipe").c_str(), 0600), 0);

    for (const auto& file : std::filesystem::directory_iterator(folder.path())) {
        EXPECT_FALSE(documents::loadTable(file.path().filename().string()).has_value()) << file;
    }
    EXPECT_FALSE(documents::loadTable("absent").has_value());
}

using Scores = Documents;

auto named(const std::string& name) {
    return Field(&ScoreEntry::name, name);
}

TEST_F(Scores, AreKeptBestFirstUnderTheListsName) {
    // Stored with the lower score first, so the expected order of 300, 200, 100 shows that the
    // list sorts and does not just insert.
    folder.write("best.score", R"({"name": "best", "scores": [{"name": "Ann", "value": 100, "date": 5},
                                                               {"name": "", "value": 300, "date": 6}]})");
    ScoreList list("best");
    list.load();
    list.add("Ann", 200);
    EXPECT_THAT(list.entries(), ElementsAre(named(""), named("Ann"), named("Ann")));
    const std::int64_t date = list.entries()[1].date;
    EXPECT_NEAR(date, std::time(nullptr), 600);

    ASSERT_TRUE(list.save());
    // The whole text is compared, so the order of keys, the lack of spaces and the final newline
    // are part of the format.
    EXPECT_EQ(
        folder.read("best.score"),
        R"({"name":"best","scores":[{"name":"","value":300,"date":6},{"name":"Ann","value":200,"date":)" +
            std::to_string(date) + R"(},{"name":"Ann","value":100,"date":5}]})" + "\n");
    EXPECT_EQ(fileCount(), 1);
}

TEST_F(Scores, EveryUnreadableFileIsMovedAsideAndNoneIsOverwritten) {
    // One bad entry is enough to make the whole file unreadable, even beside a good one, as in the
    // fourth case. The last date is a valid JSON number but too large for a 64-bit integer.
    const std::string damaged[] = {
        R"({"scores": [{"name": "Ann", "val)",
        R"([1, 2])",
        R"({"scores": 7})",
        R"({"scores": [{"name": "Ann", "value": 1, "date": 5}, null]})",
        R"({"scores": [{"name": "Ann", "value": "many", "date": 5}]})",
        R"({"scores": [{"name": "Ann", "value": 1, "date": 1e300}]})",
    };
    for (const std::string& contents : damaged) {
        folder.write("best.score", contents);
        ScoreList list("best");
        list.load();
        EXPECT_THAT(list.entries(), IsEmpty()) << contents;
        list.add("Bob", 1);
        // The second save meets the good file written by the first and must not move it aside, or
        // the numbers checked at the end would no longer match.
        ASSERT_TRUE(list.save() && list.save());
        list.load();
        EXPECT_THAT(list.entries(), ElementsAre(named("Bob")));
    }
    int number = 0;
    // Six files in the order of the damage, each with its contents intact, show that a new number
    // is taken each time.
    for (const std::string& contents : damaged) {
        EXPECT_EQ(folder.read("best.score.unreadable" + std::to_string(++number)), contents);
    }
}

} // namespace
} // namespace standto
