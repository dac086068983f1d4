// The screen on which the player chooses between his own save and the automatic one.
#include "flow/save_files.h"
#include "flow/saving.h"
#include "state/feedback.h"
#include "state/game_state.h"
#include "state/handlers.h"
#include "state/screens.h"
#include "story/dispatcher.h"

namespace standto {
namespace {

// How one of the two saves is shown, and the session that the game enters when it is chosen.
struct Column {
    const char* button;
    double x;
    Colour colour;
    double alpha;
    PlaySession session;
};

constexpr Column playerColumn{"playerSaveButton.png", screenCentre.x - 230, green, 0.95,
                              PlaySession::loadedPlayerSave};
constexpr Column autoColumn{"autoSaveButton.png", screenCentre.x + 230, red, 0.85,
                            PlaySession::loadedAutoSave};

// Draws one column. The button pulses even when there is no save behind it.
void offerSave(const Column& column, const std::optional<SaveSet>& save, Object screen) {
    const Object button =
        image(column.button, {column.x, 200}).tint(column.colour).alpha(column.alpha).in(screen);
    pulse(button, 1500ms, {.xScale = 1.05, .yScale = 0.95, .alpha = 1, .ease = Ease::inOutBack},
          {.xScale = 0.95, .yScale = 1, .alpha = 0.95, .ease = Ease::inOutBack});
    // Without a save the button gets neither figures nor a handler, so tapping it loads nothing.
    if (!save) return;

    double y = 365;
    // Level, money and score stand below one another, at y 365, 420 and 475.
    for (int figure : {save->header.level, save->header.money, save->header.score}) {
        text(std::to_string(figure), {column.x, y}, 40).tint(column.colour).in(screen);
        y += 55;
    }
    // The handler keeps its own copy of the save, since the one passed in belongs to loadGame and
    // is gone by the time of the tap.
    button.onTap([screen, session = column.session, set = *save] {
        // Replaces the session that loadGame set for the time being, so that it tells which of the
        // two saves was taken.
        game.playSession = session;
        restoreGame(set);
        screen.remove();
        cutSceneChecker();
    });
}

} // namespace

bool loadGame() {
    // Both are read and checked while the running game is still whole.
    const auto playerSave = readSave(SaveSlot::playerSave);
    const auto autoSave = readSave(SaveSlot::autoSave);
    // One readable save is enough to open the screen. Only when both fail does this give up, and
    // then the running game has not been touched.
    if (!playerSave && !autoSave) {
        genericTextWarning("The saved game could not be read!");
        return false;
    }

    // Holds while the player chooses; the button he taps sets the session of its own column.
    game.playSession = PlaySession::loadedPlayerSave;
    // From here the old game is given up, so this must stay below the check that there is
    // something to load.
    purge();

    game.backScreenForTablets.show();
    const Object screen = openScreen();
    image("LOADGAMESCREEN-IPHONE.png", screenCentre).in(screen);
    offerSave(playerColumn, playerSave, screen);
    offerSave(autoColumn, autoSave, screen);
    return true;
}

} // namespace standto
