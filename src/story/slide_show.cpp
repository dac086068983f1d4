#include "story/slide_show.h"

#include "state/feedback.h"
#include "state/game_state.h"
#include "state/screens.h"

namespace standto {
namespace {

// Takes the place of what is showing, and leaves the next tap waiting for the panel after it.
void showPanel(const SlideShow& show, std::size_t index, Object screen, Object previous) {
    previous.remove();
    if (index == show.panels.size()) {
        screen.remove();
        setLoopVolumes(planningVolumes);
        return show.next();
    }
    const Object panel = image(show.panels[index], screenCentre).fillLetterbox().hide().in(screen);
    tween(panel, 4000ms, {.scale = 1.1, .alpha = 1, .ease = Ease::outCirc});
    screen.onTap([=] { showPanel(show, index + 1, screen, panel); });
}

} // namespace

std::vector<std::string> numberedPanels(const std::string& stem, int count) {
    std::vector<std::string> files;
    for (int k = 1; k <= count; ++k) files.push_back(stem + "-panel" + std::to_string(k) + ".jpg");
    return files;
}

Object promptToTap(const char* words) {
    return text(words, messageSpot, 35);
}

void slideShow(Object opening, SlideShow show) {
    game.backScreenForTablets.hide();
    const Object screen = openScreen();
    opening.in(screen);
    screen.onTap([=, show = std::move(show)] {
        switchAmbience(show.ambience);
        setLoopVolumes(show.volumes);
        showPanel(show, 0, screen, opening);
    });
}

} // namespace standto
