/*
 * Takes a run from its start to the start menu, one tap at a time. startGame sets up the state and
 * shows the headphones notice; a tap on that opens the logo, and a tap on the logo builds the
 * interface and the battlefield graphics and opens the menu.
 */
#include "flow/start_up.h"

#include "flow/start_menu.h"
#include "state/battlefield.h"
#include "state/game_state.h"
#include "state/hud.h"
#include "state/screens.h"
#include "state/sounds.h"

namespace standto {
namespace {

void loadScreens() {
    const Object screen = openScreen();
    playAudioFile("studioJingle.mp3");
    image("studioLogo.png", screenCentre).scale(0.65).in(screen).onTap([screen] {
        screen.remove();
        // The interface is built before the first menu. endGame goes straight to startMenu, so a
        // return to the menu does not build it again.
        makeUI();
        makeInGameLoopUI();
        loadBattleFieldGFX();
        startMenu();
    });
}

void bestWithHeadPhones() {
    setLoopVolumes({0, 0, 0});
    const Object notice =
        image("bestWithHeadphones.jpg", screenCentre).scale(1.2, 1.35).fillLetterbox().blockInput();
    notice.onTap([notice] {
        notice.remove();
        loadScreens();
    });
}

} // namespace

void startGame() {
    setUpGameState();
    bestWithHeadPhones();
}

} // namespace standto
