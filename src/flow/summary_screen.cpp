/*
 * Lists the figures of a level or a game row by row, adds them up and, unless the level was won,
 * makes the sum the final score. The session decides the picture, the rows and the way out: after
 * a win the exit leads to the progress screen, otherwise to addScore.
 */
#include "flow/summary_screen.h"

#include "flow/leaderboard.h"
#include "flow/progress_screen.h"
#include "state/buildings.h"
#include "state/counters.h"
#include "state/feedback.h"
#include "state/game_state.h"
#include "state/memory_report.h"
#include "state/screens.h"

namespace standto {
namespace {

constexpr int bonusPerLevel = 1000;

const char* background() {
    if (inSession(PlaySession::won)) return "scoreSummaryWon-iphone.jpg";
    return inSession(PlaySession::lost) ? "scoreSummaryLost-iphone.jpg" : "scoreSummaryCompleted-iphone.jpg";
}

void clearUpSummaryScreen(Object screen, Vec2 tap) {
    buttonPressFX(tap);
    screen.remove();
    checkMemory();
    inSession(PlaySession::won) ? progressScreen() : addScore();
}

} // namespace

void scoreSummary() {
    game.backScreenForTablets.show();
    if (inSession(PlaySession::lost)) audio::play(game.loseMusic, {.repeats = 1});
    const Object screen = openPictureScreen(background());
    // Hands the figure back, so that a row can be printed and added in one step. Row 1 stands at y
    // = 128, and each further row 64 lower.
    const auto line = [screen](int row, int figure, Colour colour = orange, double size = 40) {
        text(spacedNumber(figure), {screenCentre.x - 250, 64.0 * (row + 1)}, size)
            .anchor(rightMiddle)
            .tint(colour)
            .in(screen);
        return figure;
    };

    // The level is only shown; its figure does not go into the points.
    line(1, game.level);
    int points = line(2, defenceTileScore * intactDefenceTiles());
    points += line(3, zombieKillScore * game.zombiesKilled);
    points += line(4, game.totalexperiencePointsThisLevel);
    // After a win the sum is only shown, since the buttons of the scoring screen add to game.score
    // themselves. Otherwise the level bonus, 3000 on level 3, the score so far and the money left
    // are added too.
    if (!inSession(PlaySession::won)) {
        points += line(5, bonusPerLevel * game.level);
        points += line(6, game.score + game.money);
        // Must follow row 6, which still needs the old score. A second call would count that score
        // again within the new one.
        game.score = points;
    }
    line(7, points, yellow, inSession(PlaySession::lost) ? 45 : 60);

    exitButton(screenExitSpot).scale(1.5).in(screen).onTap([screen](Vec2 tap) {
        clearUpSummaryScreen(screen, tap);
    });
}

} // namespace standto
