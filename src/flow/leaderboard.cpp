/*
 * Takes the player's name and shows his score among the best. addScore opens a text field, and
 * confirming the name brings out the exit button; that button leads to leaderBoard, which loads
 * the stored list, adds the new score, saves it and draws the top rows. Leaving the board goes to
 * the good ending if the game was completed, and otherwise to purge. makeDefaultLeaderboard stands
 * apart and fills the list when there is no file yet.
 */
#include "flow/leaderboard.h"

#include <ranges>

#include "platform/score_list.h"
#include "platform/text_field.h"
#include "state/feedback.h"
#include "state/game_state.h"
#include "state/handlers.h"
#include "state/memory_report.h"
#include "state/screens.h"
#include "story/dispatcher.h"

namespace standto {
namespace {

constexpr const char* listName = "bestScores";
constexpr int rowsShown = 7;
constexpr Vec2 exitSpot = contentSize - Vec2{64, 64};
constexpr Colour violet{0.6, 0, 1};

// Each row's dark box has its rank painted at its left, ending at x 215 of the picture. A name is centred
// between the rank and the score, and a name of wide letters is shrunk to keep clear of the rank.
constexpr double rowTextSize = 40;
constexpr double nameX = screenCentre.x - 200;
constexpr double rankEnd = acrossPictureScreen(215);
// The name is centred, so it may reach as far to the right as to the left: 150 from its centre to
// the rank gives room for 300.
constexpr double nameRoom = 2 * (nameX - rankEnd);

void saveOrSaySo(ScoreList& list) {
    if (!list.save()) genericTextWarning("Scores could not be saved!", {screenCentre.x, 560});
}

Object nameInRow(const std::string& name, double y) {
    const Object shown = text(name, {nameX, y}, rowTextSize);
    const double width = shown.size().x;
    // Only shrinks: with room for 300, a name 400 wide is scaled to 0.75, while a short one keeps
    // its size.
    if (width > nameRoom) shown.scale(nameRoom / width);
    return shown;
}

std::string figureOf(double value) {
    char figure[32];
    // Drops trailing zeros, so 500 is shown as 500 and 2.5 as 2.5. Fourteen digits with sign,
    // point and exponent fit well within the 32 characters.
    std::snprintf(figure, sizeof figure, "%.14g", value);
    return figure;
}

void leaderBoard(const std::string& usernameInput) {
    const Object screen = openPictureScreen("leaderBoardScreen-iphone.png", red);
    ScoreList bestScores(listName);
    bestScores.load();
    bestScores.add(usernameInput, game.score);
    // If saving fails the player is told, but the board below still includes his score, as it is
    // drawn from the list in memory.
    saveOrSaySo(bestScores);

    double y = screenCentre.y - 200;
    // A shorter list simply leaves rows empty; the five starting entries and one new score fill
    // six of the seven.
    for (const ScoreEntry& entry : bestScores.entries() | std::views::take(rowsShown)) {
        nameInRow(entry.name, y).in(screen);
        text(figureOf(entry.value), {screenCentre.x + 200, y}, rowTextSize).in(screen);
        y += 60;
    }

    exitButton(exitSpot).scale(1.5).in(screen).onTap([screen](Vec2 tap) {
        buttonPressFX(tap);
        screen.remove();
        checkMemory();
        inSession(PlaySession::completed) ? outroGood() : purge();
    });
}

} // namespace

void makeDefaultLeaderboard() {
    ScoreList bestScores(listName);
    // Without this the scores already on file would be overwritten by the starting ones.
    if (bestScores.hasFile()) return;
    for (const auto& [name, value] :
         {std::pair{"Bert", 200}, {"Alf", 100}, {"Ida", 500}, {"Ned", 400}, {"Flo", 300}}) {
        bestScores.add(name, value);
    }
    saveOrSaySo(bestScores);
}

void addScore() {
    game.backScreenForTablets.show();
    const Object screen =
        openPictureScreen("leaderBoardScreen-iphone.jpg", inSession(PlaySession::lost) ? red : violet);
    // Hidden until a name has been confirmed, so the board cannot be reached without one having
    // been entered through the field.
    const Object exit = exitButton(exitSpot).scale(1.5).hide().in(screen);
    const auto signAs = [screen, exit](const std::string& name) {
        // The name is copied into the handler, because the tap comes long after signAs has
        // returned.
        exit.show().onTap([screen, name] {
            screen.remove();
            leaderBoard(name);
        });
    };
    textField({.at = {screenCentre.x, 0.35 * contentHeight},
               .width = contentWidth / 2,
               .caption = "Enter Your Name...",
               .quitCaption = "Tap screen to finish text input.",
               .allowedCharacters = "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz1234567890.!?",
               .textColour = {20 / 255.0, 40 / 255.0, 20 / 255.0},
               .keyboardHeight = contentHeight / 2,
               .onOk = signAs})
        .in(screen);
}

} // namespace standto
