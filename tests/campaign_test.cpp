// The whole game, played from the headphones notice by touches alone.
#include <set>

#include "game_test.h"
#include "platform/score_list.h"
#include "prepared_saves.h"
#include "scripted_player.h"

namespace standto {
namespace {

using testing::Contains;
using testing::Field;

// Each test gets a scratch folder and a prepared save for its level, which it may alter until
// player.load takes it. After that the scripted player acts, and the pictures met on the way are
// gathered in seen.
class Campaign : public testing::Test {
protected:
    explicit Campaign(int level = 1) : save(preparedSave(level, folder.path())) {}

    // An asset reported missing fails the test, whatever else it checked.
    void TearDown() override { EXPECT_THAT(inspect::missingAssets(), testing::IsEmpty()); }

    // The scripted player waits through this function, so pictures are noted at the end of each
    // wait; one that comes and goes within a single wait is not recorded.
    void watch(Millis time) {
        play.wait(time);
        for (const inspect::Drawn& picture : inspect::images()) seen.insert(picture.name);
    }

    void expectGameOverAfter(const char* picture) {
        player.goToMenu();
        EXPECT_THAT(seen, Contains(picture));
        // A new list is loaded, so the score must have reached storage and not just memory.
        ScoreList scores("bestScores");
        scores.load();
        EXPECT_THAT(scores.entries(), Contains(Field(&ScoreEntry::name, "Hale")));
        EXPECT_EQ(game.level, 1);
        EXPECT_EQ(game.unit.count() + game.zombie.count() + game.barricade.count(), 0);
    }

    UnitSaveRecord& loneSoldier() { return leaveLoneSoldier(save); }

    // The order of these members matters: save and play are built from the folder's path, and
    // player uses play and, through watch, seen.
    ScratchFolder folder;
    SaveSet save;
    std::set<std::string> seen;
    Playtest play{folder.path()};
    ScriptedPlayer player{play, [this](Millis time) { watch(time); }};
};

TEST_F(Campaign, ANewPlayerTakesTheTutorialAndWinsTheFirstLevelsOnWhatHeEarns) {
    player.startNewGameWithTutorial();
    EXPECT_THAT(seen, Contains("fakeInfoPanel.png"));
    EXPECT_EQ(game.unit.count(), 5);
    ASSERT_EQ(game.barricade.count(), 1);
    EXPECT_FALSE(game.barricade[1].isDamaged());

    int largestSquad = 0;
    for (int level = 1; level <= 3; ++level) {
        ASSERT_EQ(game.level, level);
        player.plan();
        largestSquad = std::max(largestSquad, game.unit.count());
        player.fight();
        ASSERT_EQ(game.playSession, PlaySession::won) << "on level " << level;
        player.goToPlanning();
    }
    // A squad larger than the starting money could buy shows that earnings were spent on men.
    EXPECT_GT(largestSquad, startingMoney / unitCost);
    EXPECT_EQ(game.playerPerformanceData.size(), 3u);
}

TEST_F(Campaign, TheFallOfTheFarmhouseLeadsToTheMenu) {
    loneSoldier().position = {1000, 1536};
    // With 1 point left, the first damage brings it down, and the lone soldier stands elsewhere.
    save.goals[0]->health = 1;
    player.load(save);
    player.fight();
    ASSERT_EQ(game.playSession, PlaySession::lostBuildingDestroyed);
    expectGameOverAfter("LOSTBuildingDestroyed-panel4.jpg");
}

TEST_F(Campaign, TheDeathOfTheLastManLeadsToTheMenu) {
    UnitSaveRecord& lastMan = loneSoldier();
    lastMan.position = save.goals[0]->position + Vec2{60, 0}; // in the way of everything from the right
    lastMan.profile.health = 1;
    player.load(save);
    player.fight();
    ASSERT_EQ(game.playSession, PlaySession::lostLastManDown);
    expectGameOverAfter("LOSTLastMan-panel1.jpg");
}

TEST_F(Campaign, TheDemoRunsToTheMenuByItself) {
    player.startDemo();
    player.waitUntil("the credits", [] { return game.creditsText.exists(); });
    player.goToMenu();
    EXPECT_GT(now(), 100s);
    EXPECT_EQ(game.unit.count() + game.zombie.count() + game.barricade.count(), 0);
}

class CampaignLevel : public Campaign, public testing::WithParamInterface<int> {
protected:
    CampaignLevel() : Campaign(GetParam()) {}
};

TEST_P(CampaignLevel, IsWonFromAPreparedSaveAndLeadsOn) {
    const int level = GetParam();
    player.load(save);
    ASSERT_EQ(game.level, level);
    player.fight();
    EXPECT_GE(game.zombiesKilled, save.header.totalZombies);
    // No planning follows the last level, so the test ends here with the checks for a finished
    // game.
    if (level == lastLevel) {
        ASSERT_EQ(game.playSession, PlaySession::completed);
        return expectGameOverAfter("outroGood-panel10.jpg");
    }
    ASSERT_EQ(game.playSession, PlaySession::won);
    player.goToPlanning();
    EXPECT_EQ(game.level, level + 1);
    // A win adds one record, so the save for level 4, for example, has to bring three.
    EXPECT_EQ(std::ssize(game.playerPerformanceData), level);
}

// Range leaves out its upper end, hence the + 1.
INSTANTIATE_TEST_SUITE_P(Each, CampaignLevel, testing::Range(1, lastLevel + 1),
                         testing::PrintToStringParamName());

} // namespace
} // namespace standto
