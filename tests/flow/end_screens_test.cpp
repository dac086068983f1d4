/*
 * Plays the screens that follow an attack: the scoring buttons, the summary, the progress screen
 * with its grade, and the leaderboard. A test reaches one of them through the fixture's steps or
 * by calling the screen's own function, then taps, waits, and reads the shared game state, the
 * texts beside a picture and the saved score file. Intact tiles, kills and experience are written
 * into game before the step that reads them, so the expected sums can be worked out by hand.
 */
#include <set>

#include "flow/flow_test.h"
#include "flow/leaderboard.h"
#include "flow/progress_screen.h"
#include "flow/summary_screen.h"

namespace standto {
namespace {

using namespace testing;
using enum PerformanceGrade;

constexpr const char* progressPicture = "progressScreen-iphone.jpg";
constexpr const char* boardPicture = "leaderBoardScreen-iphone.png";

// Marks tiles by their number: with 160, tile 160 stands and tile 161 is dead. It also revives
// tiles, so a test may call it again with a higher number.
void leaveTilesIntact(int intact) {
    for (DefenceTile& tile : game.defenceTile) tile.isDead = tile.myNumber > intact;
}

using EndScreens = FlowTest;

// A tile brings 7 points and a kill 25, so the score climbs from 1120 to 1620, and the 300 for
// experience make it 1920.
TEST_F(EndScreens, EachScoringButtonCountsOnceAndOnlyTheExperienceBringsTheExit) {
    planLevel(2);
    winAttack(20);
    leaveTilesIntact(160);
    game.totalexperiencePointsThisLevel = 300;
    EXPECT_TRUE(heard("winningCheer.mp3"));
    EXPECT_THAT(loopVolumes(), areAt(0.4, 0, 0));

    const Vec2 tilesButton = shownImage("scoreButtonTiles.png").position();
    play.tap(tilesButton);
    play.tap(tilesButton);
    play.wait(1000ms);
    EXPECT_EQ(game.score, 160 * 7);
    EXPECT_EQ(game.defenceTile[161].tile.tint(), red);

    tapImage("scoreButtonKills.png");
    // Kills are counted one by one, about 50 ms apart: ten of the twenty are in after 520 ms. The
    // long wait then shows that the count stops at twenty.
    play.wait(520ms);
    EXPECT_EQ(game.score, 160 * 7 + 10 * 25);
    play.wait(10s);
    EXPECT_EQ(game.score, 160 * 7 + 20 * 25);

    tapImage("scoreButtonExperience.png");
    EXPECT_EQ(game.scoreText.words(), "1920");
    play.wait(2950ms);
    EXPECT_FALSE(shows(exitPicture));
    play.wait(200ms);
    tapExit();
    EXPECT_THAT(textsBeside("scoreSummaryWon-iphone.jpg"),
                ElementsAre("2 ", "1120 ", "500 ", "300 ", "1920 "));
    EXPECT_EQ(game.score, 1920);
}

TEST_F(EndScreens, TheScoringExitTakesTheUntappedButtonsAndACountUnderWayWithIt) {
    planLevel(2);
    winAttack(20);
    const Object untapped = shownImage("scoreButtonTiles.png");
    tapImage("scoreButtonExperience.png");
    play.wait(3500ms);
    tapImage("scoreButtonKills.png");
    play.wait(120ms);
    tapExit();
    // The other 18 kills would need less than a second, so a count that outlived the screen would
    // show up in the score.
    play.wait(2000ms);

    EXPECT_FALSE(untapped.exists());
    EXPECT_EQ(game.score, 2 * 25);
}

// The second line is tiles times 7, the third kills times 25, the fifth level times 1000 and the
// sixth the old score plus the money. For the lost game that is 1050 + 1000 + 300 + 5000 + 5000 =
// 12350.
TEST_F(EndScreens, TheSummaryOfAFinishedGameAddsEverythingIntoTheScore) {
    const struct {
        PlaySession session;
        const char* picture;
        int level, score, tiles, kills;
        std::vector<std::string> lines;
    } games[] = {
        {PlaySession::lost,
         "scoreSummaryLost-iphone.jpg",
         5,
         4000,
         150,
         40,
         {"5 ", "1050 ", "1000 ", "300 ", "5000 ", "5000 ", "12350 "}},
        {PlaySession::completed,
         "scoreSummaryCompleted-iphone.jpg",
         30,
         50000,
         165,
         200,
         {"30 ", "1155 ", "5000 ", "300 ", "30000 ", "51000 ", "87455 "}},
    };
    planLevel();
    for (const auto& finished : games) {
        game.playSession = finished.session;
        game.level = finished.level;
        game.score = finished.score;
        game.money = 1000;
        game.zombiesKilled = finished.kills;
        game.totalexperiencePointsThisLevel = 300;
        leaveTilesIntact(finished.tiles);
        scoreSummary();

        EXPECT_EQ(textsBeside(finished.picture), finished.lines);
        EXPECT_EQ(game.score, std::stoi(finished.lines.back()));
        EXPECT_EQ(heard("loseMusic.mp3"), finished.session == PlaySession::lost);
    }
}

TEST_F(EndScreens, TheGradeFollowsTheIntactTilesAndEveryRemarkFitsTheScreen) {
    // The counts stand in pairs around the boundaries: 165 is the least for an A+, 164 the most
    // for an A.
    const std::pair<int, PerformanceGrade> edges[] = {
        {207, aPlus}, {165, aPlus}, {164, a}, {160, a}, {159, bPlus}, {155, bPlus}, {154, b}, {145, b},
        {144, cPlus}, {130, cPlus}, {129, c}, {120, c}, {119, d},     {100, d},     {99, e},  {0, e}};
    planLevel(16);
    std::set<std::string> remarks;
    for (const auto& [intact, grade] : edges) {
        leaveTilesIntact(intact);
        for (int draw = 0; draw < 6; ++draw) {
            game.playerPerformanceData.clear();
            progressScreen();
            EXPECT_THAT(game.playerPerformanceData, ElementsAre(grade)) << intact;
            const Object remark = shownText("\"");
            EXPECT_TRUE(liesWithin(remark.contentBounds())) << remark.words();
            remarks.insert(remark.words());
            // Takes the whole screen away, or the next search for a quotation mark could find this
            // remark again.
            remark.parent().remove();
        }
    }
    EXPECT_EQ(remarks.size(), 15u);
}

TEST_F(EndScreens, AReplayedLevelReplacesItsGradeAndLeadsOnToTheNextWithTheSquad) {
    planLevel(3);
    // Level 3 owns the third grade, the E. The D after it belongs to a later level, so it must
    // stay in the list although the progress screen of level 3 does not show it.
    game.playerPerformanceData = {b, c, e, d};
    const Barricade& barricade = placeBarricade({1850, 1500});
    winAttack();
    leaveScoring();
    tapExit();
    EXPECT_THAT(game.playerPerformanceData, ElementsAre(b, c, aPlus, d));

    play.wait(3950ms);
    EXPECT_FALSE(shows(exitPicture));
    play.wait(1000ms);
    std::vector<std::string> grades = textsBeside(progressPicture);
    std::erase_if(grades, [](const std::string& words) { return !fromWord<PerformanceGrade>(words); });
    EXPECT_THAT(grades, ElementsAre("B", "C", "A+"));
    EXPECT_EQ(shownImage("progressMarker.png").position(), screenCentre + (Vec2{-130 - 12, 264}));

    tapExit();
    EXPECT_EQ(game.level, 4);
    EXPECT_NE(pictureNamed("helpScreen"), "");
    tapExit();
    EXPECT_TRUE(shows("Tap..."));
    tapOnToPlanning();
    EXPECT_EQ(game.unit.count(), 1);
    EXPECT_EQ(barricade.handle().alpha(), touchable);
    EXPECT_EQ(game.defenceTile.count(), 165);
}

TEST_F(EndScreens, TheNameAsLastConfirmedTakesItsPlaceAmongTheSevenBest) {
    openMenu();
    game.playSession = PlaySession::lost;
    // Five scores are on the board at the start. 450 and 300 get among the best seven, while 50 is
    // only kept in the file, which makes eight.
    for (int score : {50, 450, 300}) {
        game.score = score;
        shownImage(boardPicture).parent().remove();
        addScore();
        EXPECT_EQ(shownImage("leaderBoardScreen-iphone.jpg").tint(), red);
        openKeyboard();
        pressKey("J");
        EXPECT_FALSE(shows(exitPicture));
        pressKey("OK");
        // Opening the keyboard again continues the confirmed J, so the name becomes Jo and not o.
        openKeyboard();
        pressKey("o");
        pressKey("OK");
        tapExit();
    }
    EXPECT_THAT(textsBeside(boardPicture),
                ElementsAre(_, "500", "Jo", "450", _, "400", _, "300", _, "300", _, "200", _, "100"));
    EXPECT_EQ(fileTable("bestScores.score")["scores"].size(), 8u);
}

TEST_F(EndScreens, EveryNameFitsItsRowBetweenTheRankAndTheScoreWhateverItsLetters) {
    folder.write("bestScores.score", R"({"name": "bestScores", "scores": [
        {"name": "Wwwwwwwwwwww", "value": 9000, "date": 0}, {"name": "MMMMMMMMMMMM", "value": 8000, "date": 0},
        {"name": "WWWWWWWWWWWW", "value": 7000, "date": 0}, {"name": "Ida", "value": 10, "date": 0},
        {"name": "Flo", "value": 5, "date": 0}, {"name": "Ned", "value": 1, "date": 0}]})");
    openMenu();
    game.playSession = PlaySession::lost;
    game.score = 123456;
    shownImage(boardPicture).parent().remove();
    addScore();
    openKeyboard();
    pressKey("M");
    // Thirteen letters are typed with the M, and the thirteenth is dropped: a name holds twelve.
    for (int key = 0; key < 12; ++key) pressKey("m");
    pressKey("OK");
    tapExit();

    // On the screen, the painted ranks end at x 229 and the rows' dark boxes at 949.
    std::vector<std::pair<std::string, Bounds>> rows;
    for (const auto& drawn : inspect::texts()) {
        if (drawn.object.parent() == shownImage(boardPicture).parent()) {
            rows.emplace_back(drawn.name, drawn.object.contentBounds());
        }
    }
    ASSERT_EQ(rows.size(), 14u);
    EXPECT_EQ(rows[0].first, "Mmmmmmmmmmmm");
    for (std::size_t row = 0; row < rows.size(); row += 2) {
        const auto& [name, nameBox] = rows[row];
        const Bounds scoreBox = rows[row + 1].second;
        EXPECT_GT(nameBox.left, 229) << name;
        EXPECT_LT(nameBox.right, scoreBox.left) << name;
        EXPECT_LT(scoreBox.right, 949) << name;
        if (name.size() == 3) {
            EXPECT_EQ(nameBox.height(), scoreBox.height()) << name << " is as large as its score";
        }
    }
}

TEST_F(EndScreens, AnUnreadableLeaderboardIsKeptUnderAnotherName) {
    const std::string torn = R"({"name": "bestScores", "scores": [{"name": "Ida", "val)";
    folder.write("bestScores.score", torn);
    planLevel();
    loseAttack();
    play.tap(screenCentre);
    signWithNoName();

    EXPECT_THAT(textsBeside(boardPicture), Contains(std::to_string(game.score)));
    // The new board starts from this one score, with nothing recovered from the torn text, which
    // lives on unaltered in a file of another name.
    EXPECT_EQ(fileTable("bestScores.score")["scores"].size(), 1u);
    EXPECT_THAT(allFiles(), Contains(Pair(Ne("bestScores.score"), torn)));
}

} // namespace
} // namespace standto
