// The way out of an attack whose loop has stopped ticking.
#include "state/handlers.h"
#include "state/panels.h"
#include "state/screens.h"

namespace standto {

void failSafeFunction() {
    game.failSafeTimer.cancel();
    game.gameLoopTimer.pause();
    interruptPlayer();

    const Object screen = openScreen();
    image("failSafeScreen.jpg", screenCentre).in(screen);
    tapZone({screenCentre.x, 0.8 * contentHeight}, {500, 500}).in(screen).onTap([screen] {
        screen.remove();
        game.playSession = PlaySession::quit;
        purge();
    });
}

} // namespace standto
