/*
 * Plays the scenes between levels, the ending and the scenes after a defeat by tapping through
 * them, and checks pictures, volumes and channels on the way. arriveAt() enters a level as if the
 * one before had been won, and expectSlides() steps through its panels. The last-man scene runs by
 * the clock instead, so its tests wait for chosen moments. Loop volumes are shared by all scenes
 * and have to be back at their usual levels once play goes on.
 */
#include <sstream>

#include "flow/flow_test.h"
#include "state/handlers.h"
#include "story/dispatcher.h"

namespace standto {
namespace {

using namespace testing;

constexpr const char* lostSummary = "scoreSummaryLost-iphone.jpg";
constexpr const char* lament = "LastManStandingMusic.mp3";

std::vector<std::string> panels(const std::string& stem, std::string_view numbers) {
    std::vector<std::string> files;
    std::istringstream stream{std::string(numbers)};
    // The numbers are split at spaces and kept as text, so an entry such as 5B works like any
    // other.
    for (std::string number; stream >> number;) files.push_back(stem + "-panel" + number + ".jpg");
    return files;
}

bool isOnAnyChannel(std::string_view file) {
    for (audio::Channel channel = 1; channel <= 32; ++channel) {
        if (audio::fileOn(channel) == file) return true;
    }
    return false;
}

class Scenes : public FlowTest {
protected:
    void arriveAt(int level) {
        game.level = level;
        game.playSession = PlaySession::won;
        purge();
        cutSceneChecker();
    }

    // Each tap brings one panel in place of the last, and one more ends the scene.
    void expectSlides(const std::vector<std::string>& files, const Matcher<std::vector<double>>& volumes) {
        // It starts out empty, so the check that the last panel has gone also holds on the first
        // round.
        Object previous;
        for (const std::string& file : files) {
            play.tap(screenCentre);
            play.wait(100ms);
            // The old panel has 100 ms to disappear once the next has been called for.
            EXPECT_FALSE(previous.exists());
            previous = shownImage(file);
            EXPECT_TRUE(previous.exists()) << file;
            EXPECT_THAT(textsBeside(file), IsEmpty());
            EXPECT_THAT(loopVolumes(), volumes);
        }
        play.tap(screenCentre);
        EXPECT_FALSE(previous.exists());
    }

    // How much of each panel of the last-man scene shows, in per cent.
    static std::vector<int> lastManAlphas() {
        std::vector<int> alphas;
        for (const std::string& file : panels("LOSTLastMan", "1 2 3 4")) {
            // Whole per cents let the four panels be compared as one list without rounding
            // trouble.
            alphas.push_back(static_cast<int>(std::lround(shownImage(file).alpha() * 100)));
        }
        return alphas;
    }
};

TEST_F(Scenes, EveryLevelOpensWithItsOwnSceneOrNoneAndItsAmbience) {
    const struct {
        int first, last;
        std::string ambience;
        std::vector<std::string> slides{};
        // Rows without a prompt of their own wait for this one. Rows without slides lead straight
        // to planning, and the prompt is not looked at.
        const char* prompt = "Tap...";
    } openings[] = {
        {1, 1, "Day", panels("intro", "1 2 3 4 5 6 7"), "Tap to begin"},
        {2, 2, "Day", panels("CUTSCENE2", "1 2 3 4"), "Tap to continue..."},
        {3, 3, "Day", panels("CUTSCENE1", "1 2 3 4")},
        {4, 4, "Dusk", panels("CUTSCENE3", "1 2")},
        {5, 5, "Dusk"},
        {6, 6, "Night", panels("CUTSCENE4", "1 2 3 4")},
        {7, 7, "Night", panels("CUTSCENE5", "1 2")},
        {8, 8, "Night", panels("CUTSCENE6", "1")},
        {9, 10, "Night"},
        {11, 12, "Dawn"},
        {13, 13, "Dawn", panels("CUTSCENE7", "1 2 3 4")},
        {14, 14, "Day", panels("CUTSCENE8", "1 2")},
        {15, 15, "Day", {"cutScenePlea.jpg"}, "Tap to continue..."},
        {16, 17, "Day"},
        {18, 18, "Dusk"},
        {19, 19, "Dusk", panels("CUTSCENE9", "1 2")},
        {20, 20, "Day", panels("CUTSCENE10", "1 2")},
        {21, 23, "Night"},
        {24, 25, "Dawn"},
        {26, 28, "Day"},
        {29, 29, "Dusk"},
        {30, 30, "Dusk", panels("OUTROBAD1", "1 2 3 4")},
    };
    planLevel();
    // This much money keeps the offer of help at level 21 from opening, which would hold up the
    // walk through the levels.
    game.money = 25000;
    for (const auto& [first, last, ambience, slides, prompt] : openings) {
        for (int level = first; level <= last; ++level) {
            SCOPED_TRACE(level);
            // Silence and full volume are set before each arrival, so the ambience and volumes
            // found below must come from this arrival and not from the level before.
            audio::stop(game.ambientChannel);
            setLoopVolumes({1, 1, 1});
            arriveAt(level);
            if (!slides.empty()) {
                play.wait(10s);
                EXPECT_TRUE(shows(prompt));
                expectSlides(slides, level == 1 ? areAt(0.1, 0.2, 0.25) : areAt(0.1, 0.3, 0.3));
            }
            ASSERT_EQ(game.playSession, PlaySession::planning);
            EXPECT_EQ(audio::fileOn(game.ambientChannel), "ambient" + ambience + ".mp3");
            EXPECT_THAT(loopVolumes(), areAt(0.4, 0.2, 0.2));
        }
    }
}

TEST_F(Scenes, TheEndingFollowsTheLeaderboardOfACompletedGameAndLeadsToTheMenu) {
    planLevel(lastLevel);
    winAttack();
    leaveScoring();
    signWithNoName();
    tapExit();
    // These panels belong to winning the last level. Arriving at it shows a different set, the
    // last row of the table above.
    expectSlides(panels("outroGood", "1 2 3 4 5 5B 6 7 8 9 10"), areAt(0.1, 0.3, 0.3));
    EXPECT_TRUE(shows(menuPicture));
}

TEST_F(Scenes, Level21OffersAChoiceOfHelpToAPlayerWorthLessThan25000) {
    const struct {
        int score;
        std::optional<double> choice;
        int money, potions;
    } cases[] = {{18000, {}, 4000, 1}, {17999, 200, 14000, 1}, {17999, 550, 4000, 11}, {17999, 900, 4000, 1}};
    planLevel();
    placeSoldier({1700, 1500});
    placeBarricade({1850, 1500});
    for (const auto& [score, choice, money, potions] : cases) {
        SCOPED_TRACE(choice.value_or(0));
        game.score = score;
        game.money = 4000;
        game.healthPotions = game.fatiguePotions = 1;
        arriveAt(21);
        ASSERT_EQ(shows("twitterScreen-iphone.jpg"), choice.has_value());
        // An empty choice means that no offer may appear, so there is nothing to tap.
        if (choice) play.tap({*choice, 325});

        EXPECT_EQ(game.playSession, PlaySession::planning);
        EXPECT_EQ(game.moneyText.words(), std::to_string(money));
        EXPECT_EQ(heard("kerching.mp3"), money > 4000);
        EXPECT_THAT((std::array{game.healthPotions, game.fatiguePotions}), Each(potions));
    }
}

TEST_F(Scenes, TheFallOfTheFarmhouseLeadsIntoTheLastManWhoPlaysOutByHimself) {
    planLevel(2);
    placeSoldier({1700, 1500});
    farmhouse().health = 0;
    loseAttack();
    // The last of these taps ends the slides and starts the last-man scene, so the waits below are
    // counted from it.
    expectSlides(panels("LOSTBuildingDestroyed", "1 2 3 4"), areAt(0.3, 0.3, 0));
    EXPECT_TRUE(isOnAnyChannel(lament));

    play.wait(2500ms);
    EXPECT_THAT(loopVolumes(), areAt(0.2, 0.1, 0.1));
    // Seven seconds in, the loops have faded out entirely and only the first panel shows.
    play.wait(4500ms);
    EXPECT_THAT(loopVolumes(), areAt(0, 0, 0));
    EXPECT_THAT(lastManAlphas(), ElementsAre(100, 0, 0, 0));
    play.wait(4500ms);
    // The moments are picked to catch a panel half faded in: the second at 11.5 s, the third at
    // 19.2 s and the fourth at 24.9 s. By then the first three have gone.
    EXPECT_THAT(lastManAlphas(), ElementsAre(100, 50, 0, 0));
    play.wait(7700ms);
    EXPECT_THAT(lastManAlphas(), ElementsAre(100, 100, 50, 0));
    play.wait(5700ms);
    EXPECT_THAT(lastManAlphas(), ElementsAre(0, 0, 0, AllOf(Ge(48), Le(52))));

    play.tap(screenCentre);
    // So late in the scene a tap does not bring the summary at once. It is still missing 1.4 s
    // later and there after 1.6 s.
    play.wait(1400ms);
    EXPECT_FALSE(shows(lostSummary));
    play.wait(200ms);
    EXPECT_TRUE(shows(lostSummary));
    EXPECT_EQ(game.playSession, PlaySession::lost);
    EXPECT_FALSE(isOnAnyChannel(lament));
}

TEST_F(Scenes, ATapCutsTheLastManShortAndNothingOfHimRunsAfterwards) {
    planLevel(2);
    // The farmhouse is left standing here, so the last man follows directly, without the slides of
    // its fall.
    loseAttack();
    play.wait(2000ms);
    play.tap(screenCentre);
    ASSERT_TRUE(shows(lostSummary));
    const int finalScore = game.score;

    // The whole scene takes about 25 seconds, so any fade or timer left over from it would have
    // run by now and changed a volume, a picture or the score.
    play.wait(30s);
    EXPECT_THAT(loopVolumes(), areAt(0.4, 0.2, 0.2));
    EXPECT_EQ(pictureNamed("LOSTLastMan"), "");
    EXPECT_EQ(game.score, finalScore);
}

TEST_F(Scenes, AfterMoreLostGamesThanThereAreChannelsTheNextStillHasAllItsSound) {
    planLevel();
    // There are 32 channels, so 34 games use them all up if each one keeps hold of even a single
    // channel.
    for (int lostGames = 0; lostGames < 34; ++lostGames) {
        lostLastManDown();
        play.tap(screenCentre);
        goBackToMenu();
        ASSERT_FALSE(isOnAnyChannel(lament));
        startNewGame();
        // Turning down the tutorial lets the new game get under way on its own.
        tapImage("noBox.png");
        play.wait(2000ms);
    }
    for (audio::Channel loop : {game.musicChannel, game.ambientChannel, game.introAmbientChannel}) {
        EXPECT_TRUE(audio::isPlaying(loop)) << loop;
    }
    EXPECT_THAT(loopVolumes(), areAt(0.4, 0.2, 0.2));
    // A button sound needs a channel of its own beside the three loops, so hearing it proves that
    // one was free.
    play.tap(settingsSpot);
    EXPECT_TRUE(isOnAnyChannel("uiButtonPressExit.wav"));
}

} // namespace
} // namespace standto
