// An executable of its own, because the linker sends its file calls through the wrappers below.
#include <sys/types.h>

#include <cerrno>
#include <climits>

#include "flow/flow_test.h"
#include "flow/save_files.h"
#include "state/handlers.h"

namespace {

// To the files, a program that has died is the same as one whose every later call fails.
enum class Failure { error, suddenStop };

// Stands between the save code and the real file calls. Calls are counted from 1, refused ones
// included: with {2, error} only the second fails, with {2, suddenStop} the second and whatever
// follows it. Assigning a new value also clears the count and the journal.
struct Disk {
    int failingCall = INT_MAX;
    Failure failure = Failure::error;
    int calls = 0;
    std::vector<std::string> journal{};

    bool hasFailed() const { return calls >= failingCall; }

    bool accepts(const char* verb, const std::filesystem::path& file = {}) {
        ++calls;
        if (calls == failingCall || (hasFailed() && failure == Failure::suddenStop)) {
            errno = EIO;
            return false;
        }
        journal.push_back(verb + file.filename().string());
        return true;
    }
} disk;

} // namespace

extern "C" {

// With the linker's wrap option, a call to open reaches __wrap_open, and __real_open is the
// library's own; C linkage keeps these names unmangled.
int __real_open(const char* path, int flags, ...);
ssize_t __real_write(int file, const void* bytes, size_t count);
int __real_close(int file);
int __real_unlink(const char* path);
int __real_rename(const char* from, const char* to);

// The caller's mode is not read from the variable arguments; 0666 takes its place and has no
// effect unless a file is created.
int __wrap_open(const char* path, int flags, ...) {
    return disk.accepts("open ", path) ? __real_open(path, flags, 0666) : -1;
}

// The write that fails gets half way.
ssize_t __wrap_write(int file, const void* bytes, size_t count) {
    if (disk.accepts("write")) return __real_write(file, bytes, count);
    // accepts() has already counted this call, so equality picks out the first failure; writes
    // refused after a sudden stop leave no bytes.
    if (disk.calls == disk.failingCall) __real_write(file, bytes, count / 2);
    return -1;
}

int __wrap_fsync(int) {
    return disk.accepts("flush") ? 0 : -1;
}

int __wrap_close(int file) {
    // The descriptor is really closed even when a failure is reported, or the many broken saves
    // would use up the process's descriptors.
    const int result = __real_close(file);
    return disk.accepts("close") ? result : -1;
}

int __wrap_unlink(const char* path) {
    return disk.accepts("delete ", path) ? __real_unlink(path) : -1;
}

int __wrap_rename(const char* from, const char* to) {
    return disk.accepts("move in ", to) ? __real_rename(from, to) : -1;
}
}

namespace standto {
namespace {

using namespace testing;

std::string loaded(SaveSlot slot) {
    const auto set = readSave(slot);
    return set ? contentsOf(*set) : "nothing";
}

class FailingDisk : public FlowTest {
protected:
    // Two saves that differ in every file.
    void SetUp() override {
        planLevel(9);
        placeSoldier({1700, 1400});
        older = captureGame();

        placeSoldier({1700, 1500});
        placeBarricade({1850, 1500});
        game.score = 99;
        game.obstacle[1].health = 5;
        farmhouse().health = 6;
        game.damagedBuildingDebris[1].decal.at({7, 8});
        game.playerPerformanceData = {PerformanceGrade::b};
        // The game itself stays in this newer state, so saveGame() in the tests writes the same
        // contents as newer holds.
        newer = captureGame();
    }

    void TearDown() override {
        disk = {};
        FlowTest::TearDown();
    }

    void startFromOlderSave(SaveSlot slot) {
        disk = {};
        for (const auto& file : allFiles()) std::filesystem::remove(folder.path() / file.first);
        ASSERT_TRUE(writeSave(slot, older));
        // Writing the older save used up calls; the count starts again at the save under test.
        disk = {};
    }

    int callsInASave() {
        startFromOlderSave(SaveSlot::playerSave);
        saveGame();
        return disk.calls;
    }

    SaveSet older;
    SaveSet newer;
};

TEST_F(FailingDisk, ASaveFlushesItsWholeSetBeforeItTouchesTheOldOneAndMovesTheHeaderInLast) {
    callsInASave();
    const auto isOnASaveFile = [](const std::string& call) { return call.ends_with(".json"); };
    const auto firstTouch = std::ranges::find_if(disk.journal, isOnASaveFile);

    int flushedFiles = 0;
    for (auto call = disk.journal.begin(); call != firstTouch; ++call) {
        // A file counts when a write is directly followed by a flush, so one written in several
        // pieces still counts once. Seven matches the kinds of save file.
        flushedFiles += *call == "write" && call[1] == "flush";
    }
    EXPECT_EQ(flushedFiles, 7);

    std::erase_if(disk.journal, std::not_fn(isOnASaveFile));
    // The grades file is moved over but not deleted first, since both slots share it. The header
    // goes in last, so a new header in place means that the rest of its set is there.
    EXPECT_THAT(disk.journal, ElementsAre("delete debrisSaveData.json", "delete goalSaveData.json",
                                          "delete saveGameData.json", "delete unitSaveData.json",
                                          "delete barricadeSaveData.json", "delete obstacleSaveData.json",
                                          "move in debrisSaveData.json", "move in goalSaveData.json",
                                          "move in playerPerformanceData.json", "move in unitSaveData.json",
                                          "move in barricadeSaveData.json", "move in obstacleSaveData.json",
                                          "move in saveGameData.json"));
}

TEST_F(FailingDisk, WhicheverCallFailsTheOldSaveOrTheNewOneLoadsWhole) {
    const int calls = callsInASave();
    // Without this, wrappers left out of the link would give zero calls and a loop that tests
    // nothing. The five calls for a file are open, write, flush, close and move.
    ASSERT_GT(calls, 7 * 5) << "the wrappers must see the save";
    const std::string oldContents = contentsOf(older);
    const std::string newContents = contentsOf(newer);

    for (Failure failure : {Failure::error, Failure::suddenStop}) {
        for (int call = 1; call <= calls; ++call) {
            SCOPED_TRACE((failure == Failure::error ? "error at call " : "stop at call ") +
                         std::to_string(call));
            const SaveSlot slot = call % 2 ? SaveSlot::playerSave : SaveSlot::autoSave;
            startFromOlderSave(slot);
            disk = {call, failure};
            const bool claimedSuccess = writeSave(slot, newer);

            // First on a disk that takes no change at all, then through recoveries that are cut short too.
            disk = {1, Failure::suddenStop};
            const std::string survivor = loaded(slot);
            // A failure may be reported although the new save holds, but the old one must not be
            // what loads after a reported success.
            ASSERT_TRUE(survivor == newContents || (survivor == oldContents && !claimedSuccess)) << survivor;
            // A recovery takes over what the one before it left half done. INT_MAX lets the last
            // one finish, so the header then stands under its own name with a score of 99 or 0.
            for (int recoveryStop : {2, 11, 19, INT_MAX}) {
                disk = {recoveryStop, Failure::suddenStop};
                ASSERT_TRUE(saveExists(slot));
                ASSERT_EQ(loaded(slot), survivor);
            }
            const char* header = slot == SaveSlot::playerSave ? "saveGameData.json" : "autoSaveGameData.json";
            ASSERT_EQ(fileTable(header)["score"], survivor == newContents ? 99 : 0) << "the move is finished";
        }
    }
}

TEST_F(FailingDisk, WhatABrokenSaveLeftBehindNeitherSpoilsTheNextSaveNorSurvivesANewGame) {
    const int calls = callsInASave();
    const auto breakASaveAt = [this](int call) {
        startFromOlderSave(SaveSlot::playerSave);
        disk = {call, Failure::suddenStop};
        saveGame();
        disk = {};
    };
    for (int call = 1; call <= calls; call += 3) {
        SCOPED_TRACE(call);
        breakASaveAt(call);
        // The broken save may have left newer grades behind; they must not be taken for those of
        // this autosave.
        ASSERT_TRUE(writeSave(SaveSlot::autoSave, older));
        ASSERT_EQ(loaded(SaveSlot::autoSave), contentsOf(older)) << "the grades are shared";

        breakASaveAt(call);
        deleteSaves();
        ASSERT_FALSE(anySaveExists());
    }
}

TEST_F(FailingDisk, ThePlayerIsToldWhenEitherSaveOrTheLeaderboardCannotBeWritten) {
    const std::string board = folder.read("bestScores.score");
    disk = {1, Failure::suddenStop};

    chooseSetting(saveSetting);
    EXPECT_TRUE(shows("Game could not be saved!"));
    EXPECT_FALSE(shows("Game saved!"));
    // The next message has the same words, so the first must be gone before the second can prove
    // anything.
    play.wait(2100ms);

    fightAlone();
    EXPECT_TRUE(shows("Game could not be saved!"));

    game.stillLivingUnits = 0;
    play.wait(40s);
    // Only the second call fails. The code must give up by itself rather than go on with later
    // calls that would succeed and replace the board.
    disk = {2, Failure::error};
    signWithNoName();
    EXPECT_TRUE(shows("Scores could not be saved!"));
    EXPECT_EQ(folder.read("bestScores.score"), board);
}

} // namespace
} // namespace standto
