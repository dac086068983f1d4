// The settings: save, load, sound, debug drawing and quit.
#include "state/feedback.h"
#include "state/handlers.h"
#include "state/panels.h"
#include "state/screens.h"
#include "state/sounds.h"
#include "state/stats_display.h"

namespace standto {
namespace {

constexpr Vec2 leftEdge = screenCentre + Vec2{-300, 20};
constexpr Vec2 loadSpot = leftEdge + Vec2{80, 0};

// Runs when the panel closes. It shows the infoGroup that settingsPanel hid and calls
// holdPlanningLoopForPanels again, now that this panel is going.
void handBackTheField() {
    game.infoGroup.show();
    holdPlanningLoopForPanels();
}

void settingsPanelClearUp() {
    buttonPressFX(loadSpot);
    closePanel(Panel::settings);
}

// The panel closes first in any case. A paused game then gets a refusal, planning gets the save,
// and other sessions get nothing more.
void goToSaveGame() {
    settingsPanelClearUp();
    if (inSession(PlaySession::gamePaused)) genericTextWarning("You can't save while being attacked!");
    if (inSession(PlaySession::planning)) saveGame();
}

// Any volume above zero goes to zero, and zero goes to soundOnVolume, so no other level is
// remembered.
void soundOnOff() {
    audio::setMasterVolume(audio::masterVolume() > 0 ? 0 : soundOnVolume);
}

// The session changes first, so whatever purge sets off already finds it at quit.
void goToStartMenu() {
    game.playSession = PlaySession::quit;
    purge();
}

} // namespace

void settingsPanel(Vec2 tap) {
    if (inSession(PlaySession::planningStageTutorial) || isOpen(Panel::settings)) return;
    buttonPressFX(tap);
    const Object panel = openPanel(Panel::settings, handBackTheField);
    game.infoGroup.hide();
    holdPlanningLoopForPanels();

    image("settingsPanel.png", leftEdge).anchor(leftMiddle).blockInput().in(panel);
    const auto button = [panel](Vec2 at) { return tapZone(at, {72, 72}).in(panel); };
    button(leftEdge + Vec2{80, -100}).onTap(goToSaveGame);
    // Looked up once, as the panel opens. Without a save there is no tap zone here.
    if (anySaveExists()) button(loadSpot).onTap([] { loadGame(); });
    button(leftEdge + Vec2{80, 100}).alpha(0.05).onTap(soundOnOff);
    button(leftEdge + Vec2{435, -100}).onTap(goToStartMenu);
    button(leftEdge + Vec2{435, 0}).onTap(debug);
    exitButton(screenCentre + Vec2{237, -123}).onTap(settingsPanelClearUp).in(panel);
}

} // namespace standto
