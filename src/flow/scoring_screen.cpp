// After a won attack: three buttons that count the tiles, the kills and the experience into the score.
#include "flow/summary_screen.h"
#include "platform/random.h"
#include "state/battlefield.h"
#include "state/counters.h"
#include "state/feedback.h"
#include "state/game_state.h"
#include "state/handlers.h"
#include "state/hud.h"
#include "state/memory_report.h"
#include "state/screens.h"
#include "state/sounds.h"

namespace standto {
namespace {

constexpr Bounds wholeScreen{0, 0, contentWidth, contentHeight};

void addPoints(int points) {
    game.score += points;
    updateTheScoreDisplay();
}

// The spark starts at the score counter at a tenth of its size, flies to a random point within
// landing while it grows and fades, and removes itself after 300 ms.
void burst(const char* file, Colour colour, Bounds landing, Object screen) {
    const Object spark = image(file, scoreCounterSpot).tint(colour).additive().scale(0.1).in(screen);
    tween(spark, 300ms, {.to = rollPoint(landing), .scale = 5, .alpha = 0}).thenRemove();
}

void sendDefenceTileToScore(const DefenceTile& tile, Object screen) {
    // A dead tile earns nothing: it turns red and stays where it is.
    if (tile.isDead) {
        tile.tile.tint(red);
        return;
    }
    tween(tile.tile.show(), 100ms, {.to = onField(scoreCounterSpot), .alpha = 0});
    // The same 100 ms as the flight above, so the points are added as the tile reaches the
    // counter.
    after(100ms, [screen] {
        addPoints(defenceTileScore);
        // Faint, since dozens overlap and would otherwise add up to a white flash.
        burst("defenceTile.png", white.withAlpha(0.06), wholeScreen, screen);
    }).ownedBy(screen);
}

void defenceTileScoring(Object screen) {
    playAudioFile("kerching.mp3");
    // One tile every 4 ms, so 250 tiles take about a second. Unlike the count of the kills, this
    // one lasts longer the more tiles there are.
    repeat(game.defenceTile.highest(), 4ms, [screen](int k) {
        sendDefenceTileToScore(game.defenceTile[k], screen);
    }).ownedBy(screen);
}

// The count takes one second, however many there are.
void deadBodyScoring(Object screen) {
    // Also keeps the division below from dividing by zero.
    if (game.zombiesKilled <= 0) return;
    playAudioFile("kerching.mp3");
    // The second is shared out among the kills: 50 of them come 20 ms apart.
    repeat(game.zombiesKilled, Millis(1000) / game.zombiesKilled, [screen](int) {
        addPoints(zombieKillScore);
        burst("scoreIconZombie.png", red, wholeScreen, screen);
    }).ownedBy(screen);
}

void cleanUpScoringScreen(Object screen) {
    screen.remove();
    game.scoreText.hide();
    scoreSummary();
}

void experiencePointScoring(Object screen) {
    // Added in one sum, unlike the tiles and the kills. The stars that follow are only for show
    // and add no points.
    addPoints(game.totalexperiencePointsThisLevel);
    playAudioFile("kerching.mp3");
    repeat(60, 25ms, [screen](int) {
        burst("scoreIconStar.png", yellow, {0, 0, screenCentre.x, screenCentre.y}, screen);
    }).ownedBy(screen);
    // Of the three tallies only this one brings up the exit, so the screen cannot be left before
    // the experience has been counted. The 60 stars take 1.5 seconds, so they have all been sent
    // off by then.
    after(3000ms, [screen] {
        fadeInExit(screen, 1).onTap([screen] { cleanUpScoringScreen(screen); });
    }).ownedBy(screen);
}

// One row of the screen: its button, its height, how long the button and its banner take to slide
// in, and what a tap counts.
struct Tally {
    const char* button;
    double y;
    Millis buttonTime;
    Millis bannerTime;
    void (*count)(Object screen);
};

// The times grow from row to row, so the rows settle from the top down.
constexpr Tally tallies[] = {
    {"scoreButtonTiles.png", screenCentre.y - 108, 1500ms, 3500ms, defenceTileScoring},
    {"scoreButtonKills.png", screenCentre.y, 1700ms, 3750ms, deadBodyScoring},
    {"scoreButtonExperience.png", screenCentre.y + 108, 1900ms, 4000ms, experiencePointScoring},
};

void offerTally(const Tally& tally, Object screen) {
    // The banner starts beyond the right edge and the button beyond the left, and they slide in
    // towards each other.
    const Object banner = image("getPointsBanner.png", {1.1 * contentWidth, tally.y}).in(screen);
    const Object button = image(tally.button, {-100, tally.y}).scale(0.75).in(screen);
    tween(banner, tally.bannerTime, {.x = 500, .ease = Ease::outElastic});
    tween(button, tally.buttonTime, {.x = 200, .ease = Ease::outElastic});
    // The capture by value copies the whole Tally, though tally is a reference here, so the
    // handler does not depend on the caller's object.
    button.onTap([=] {
        buttonPressFX(button.position());
        // Removed before the count starts, so no tally can be added to the score twice.
        button.remove();
        tween(banner, 3500ms, {.x = 1.5 * contentWidth, .ease = Ease::outElastic});
        tally.count(screen);
    });
}

} // namespace

void scoringScreen() {
    game.backScreenForTablets.show();
    playAudioFile("winningCheer.mp3");
    setLoopVolumes({0.4, 0, 0});

    hideSideButtons();
    game.gameButtonGroup.hide();
    game.infoGroup.hide();
    for (const PickUp& pickUp : game.pickUp) pickUp.picture.hide();
    setPauseLook();
    centreViewOn(mapCentre, 1000ms);
    checkMemory();

    const Object screen = openClearScreen();
    scorePlinth().in(screen);
    updateTheScoreDisplay();
    for (const Tally& tally : tallies) offerTally(tally, screen);
}

} // namespace standto
