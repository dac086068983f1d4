/*
 * Shows the start menu and carries out its three choices. startMenu opens a screen and puts the
 * buttons on it; a live button passes that screen to the function for its choice, which removes it
 * once the choice goes through. A new game is first confirmed on a second screen, where No builds
 * the menu afresh. Loading leaves the menu standing if it fails, and the credits button starts the
 * demo.
 */
#include "flow/start_menu.h"

#include "flow/demo.h"
#include "flow/leaderboard.h"
#include "flow/save_files.h"
#include "state/buildings.h"
#include "state/feedback.h"
#include "state/game_state.h"
#include "state/handlers.h"
#include "state/memory_report.h"
#include "state/screens.h"
#include "state/sounds.h"
#include "state/walls.h"
#include "story/dispatcher.h"

namespace standto {
namespace {

constexpr double buttonRow = contentHeight - 72;
constexpr Vec2 loadSpot{250, buttonRow};
constexpr Vec2 startSpot{screenCentre.x, buttonRow};
constexpr Vec2 creditsSpot{contentWidth - 250, buttonRow};

// Runs once the player has confirmed with Yes. The supply of ammunition is reset here because
// endGame leaves it as it was.
void clearScreenForNewGame() {
    deleteSaves();
    game.playerPerformanceData.clear();
    game.maximumSupplyOfAmmo = startingSupplyOfAmmo;
    for (const EnemyGoal& goal : game.enemyGoal) removeEnemyGoal(goal.myNumber);
    game.playSession = PlaySession::newGame;
    setUpStartingObstacles();
    cutSceneChecker();
}

void confirmChoiceOfNewGame(Object menu) {
    game.backScreenForTablets.show().toFront();
    const Object screen = openPictureScreen("newGameConfirmScreen.jpg");
    // Makes one button, x away from the centre, and ties it to what follows. The tap comes after
    // this function has returned, so the handler holds copies of both screens and of next.
    const auto answer = [=](const char* file, double x, void (*next)()) {
        const Object button = image(file, screenCentre + Vec2{x, -80}).scale(0.5).in(screen);
        pulse(button, 1500ms, {.xScale = 0.48, .yScale = 0.52, .alpha = 1, .ease = Ease::inOutBack},
              {.xScale = 0.52, .yScale = 0.48, .alpha = 0.95, .ease = Ease::inOutBack});
        button.onTap([=] {
            // Both screens have to go before next runs: for No that is startMenu, which opens a
            // new menu of its own.
            screen.remove();
            menu.remove();
            game.backScreenForTablets.hide().toBack();
            next();
        });
    };
    answer("newGameConfirmButtonsYes.png", -260, clearScreenForNewGame);
    answer("newGameConfirmButtonsNo.png", 230, startMenu);
}

void clearScreenForDemoMode(Object menu) {
    buttonPressFX(creditsSpot);
    menu.remove();
    loadDemo();
}

void clearScreenToLoad(Object menu) {
    buttonPressFX(loadSpot);
    // On failure the menu is still there with its buttons, so the player can choose again.
    if (!loadGame()) return;
    menu.remove();
    game.tutorialWanted = false;
}

Object menuButton(const char* file, Vec2 at, Object menu) {
    return image(file, at).scale(0.7, 0.6).in(menu);
}

// The pulse swells the button and brings it back to 0.7 by 0.6, the scale that menuButton gave it.
// If one changes, the other should too.
void enliven(Object button, Object menu, void (*choose)(Object menu)) {
    pulse(button, 1500ms, {.xScale = 0.8, .yScale = 0.7, .alpha = 0.95, .ease = Ease::inOutBack},
          {.xScale = 0.7, .yScale = 0.6, .alpha = 1, .ease = Ease::inOutBack});
    button.onTap([=] { choose(menu); });
}

} // namespace

void startMenu() {
    checkMemory();
    restartMusic();
    setLoopVolumes({0.6, 0, 0});

    const Object menu = openScreen();
    image("SplashScreen-default.png", screenCentre).scale(1.2).fillLetterbox().in(menu);
    text(versionNumber, contentSize - Vec2{80, 40}, 20).in(menu);

    const Object load = menuButton("startMenuLoad.png", loadSpot, menu);
    // Only the player's own save counts here. With nothing but an autosave the button is red and
    // has no tap handler.
    if (saveExists(SaveSlot::playerSave)) {
        enliven(load, menu, clearScreenToLoad);
    } else {
        load.tint(red);
    }
    enliven(menuButton("startMenuStart.png", startSpot, menu), menu, confirmChoiceOfNewGame);
    enliven(menuButton("startMenuCredits.png", creditsSpot, menu), menu, clearScreenForDemoMode);

    makeDefaultLeaderboard();
}

} // namespace standto
