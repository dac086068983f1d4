/*
 * Holds the one game object and rebuilds it from its defaults. The reset must come first, since it
 * would wipe any handles already stored, and the layers must exist before the beds, which are
 * placed in one of them.
 */
#include "state/game_state.h"

#include "state/sheets.h"
#include "state/sounds.h"

namespace standto {

GameState game;

namespace {

void makeLayers() {
    game.backScreenForTablets =
        image("backScreenForTablets.jpg", screenCentre).scale(1.16, 1.1).fillLetterbox();
    game.scrollView = ScrollView({fieldSize, fieldSize});
    // The list runs from bottom to top, so moving an entry changes what covers what.
    for (Object* layer :
         {&game.groundGroup, &game.pauseOverlayGroup, &game.spriteGroup, &game.structureIconGroup,
          &game.unitIconGroup, &game.jumpingUnitGroup, &game.airFXGroup, &game.lightingGroup,
          &game.unitInfoBarGroup, &game.alertGroup, &game.infoGroup}) {
        *layer = group().in(game.scrollView.content());
    }
    game.planningToolGroup = group();
    game.hudGroup = group();
    game.gameButtonGroup = group();
    game.levelOwner = group();
}

void makeBeds() {
    constexpr Vec2 offsets[] = {{-64, 64}, {0, 64}, {64, 64},  {-64, 0},
                                {0, 0},    {64, 0}, {-128, 0}, {-128, 64}};
    // The table needs an offset for every bed, so the two must grow together.
    for (std::size_t i = 0; i < game.sleepingBeds.size(); ++i) {
        game.sleepingBeds[i].square =
            rectangle(mapCentre + offsets[i], {40, 40}).alpha(touchable).in(game.unitIconGroup);
    }
}

} // namespace

void setUpGameState() {
    game = {};
    makeLayers();
    loadImageSheets();
    startSounds();
    makeBeds();
}

} // namespace standto
