// How a lost game ends: the fall of the farmhouse, if it fell, and then the last man.
#include "flow/summary_screen.h"
#include "state/game_state.h"
#include "state/handlers.h"
#include "state/screens.h"
#include "story/slide_show.h"

namespace standto {
namespace {

void exitTheLastManScene(Object screen, audio::Channel music) {
    screen.remove();
    audio::stop(music);
    audio::pause(game.musicChannel); // the lament has the stage until the menu starts the theme again
    setLoopVolumes(planningVolumes);
    game.playSession = PlaySession::lost;
    scoreSummary();
}

Tween closeIn(Object panel, Millis time) {
    return tween(panel, time, {.scale = 1.4, .alpha = 1});
}

} // namespace

void lostBuildingDestroyed() {
    const auto next = [] {
        game.playSession = PlaySession::lost;
        lostLastManDown();
    };
    slideShow(promptToTap(),
              {numberedPanels("LOSTBuildingDestroyed", 4), TimeOfDay::dusk, {0.3, 0.3, 0}, next});
}

// This one plays by itself; a tap only cuts it short.
void lostLastManDown() {
    game.backScreenForTablets.hide();
    for (auto loop : {game.musicChannel, game.ambientChannel, game.introAmbientChannel}) {
        audio::fade(loop, 0, 5000ms);
    }
    const audio::Channel music = audio::play(game.lastManStandingMusic, {.repeats = 1});

    const Object screen = openScreen();
    std::vector<Object> panels;
    for (const auto& file : numberedPanels("LOSTLastMan", 4)) {
        panels.push_back(image(file, screenCentre).hide().in(screen));
    }
    const auto exit = [screen, music] { exitTheLastManScene(screen, music); };
    const auto fadeOutPanel4 = [=] {
        for (Object panel : panels) panel.hide();
        tween(panels[3].scale(1.4).show(), 3000ms, {.alpha = 0}).then(exit);
    };

    closeIn(panels[0].show().onTap(exit), 13000ms);
    after(7000ms, [=] { closeIn(panels[1], 9000ms); }).ownedBy(screen);
    after(15000ms, [=] { closeIn(panels[2], 8400ms).then(fadeOutPanel4); }).ownedBy(screen);
}

} // namespace standto
