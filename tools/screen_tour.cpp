#include "screen_tour.h"

#include <algorithm>
#include <stdexcept>
#include <string>

#include "flow/save_files.h"
#include "platform/inspect.h"
#include "platform/transform.h"
#include "prepared_saves.h"
#include "scripted_player.h"
#include "state/battlefield.h"
#include "state/game_state.h"
#include "state/hud.h"
#include "state/tuning.h"

namespace standto {
namespace {

// Longer than any fade, slide or tween that brings a screen on.
constexpr Millis settling = 2500ms;
// A story panel grows for 4000 ms.
constexpr Millis panelGrowth = 4500ms;
// The zoom's tween takes 1200 ms.
constexpr Millis zoomingOut = 1500ms;

[[noreturn]] void missing(std::string_view what) {
    throw std::runtime_error("The tour never saw " + std::string(what));
}

void tapImage(Playtest& play, std::string_view file) {
    const Object picture = shownImage(file);
    if (!picture.exists()) missing(file);
    play.tap(picture.contentBounds().centre());
    play.wait(settling);
}

// A story panel takes the place of the last at a tap, and grows.
void turnTo(Playtest& play, const char* panel) {
    play.tap(screenCentre);
    play.wait(panelGrowth);
    if (!shows(panel)) missing(panel);
}

void startMenu(Playtest& play, ScriptedPlayer& player, const SaveSet*) {
    player.goToMenu();
    play.wait(settling);
}

void newGameConfirm(Playtest& play, ScriptedPlayer& player, const SaveSet* none) {
    startMenu(play, player, none);
    tapImage(play, "startMenuStart.png");
}

void newGame(Playtest& play, ScriptedPlayer& player, const SaveSet* none) {
    newGameConfirm(play, player, none);
    tapImage(play, "newGameConfirmButtonsYes.png");
}

// The intro's story rises on a black screen, before its first panel.
void introText(Playtest& play, ScriptedPlayer& player, const SaveSet* none) {
    newGame(play, player, none);
}

// The second panel of the intro, once it has grown.
void storyPanel(Playtest& play, ScriptedPlayer& player, const SaveSet* none) {
    newGame(play, player, none);
    for (const char* panel : {"intro-panel1.jpg", "intro-panel2.jpg"}) turnTo(play, panel);
}

void tutorialOffer(Playtest& play, ScriptedPlayer& player, const SaveSet* none) {
    newGame(play, player, none);
    player.goToPlanning();
    if (!shows("yesBox.png")) missing("the tutorial offered");
}

void planning(Playtest& play, ScriptedPlayer& player, const SaveSet* save) {
    player.load(*save);
    play.wait(settling);
}

void zoomOverview(Playtest& play, ScriptedPlayer& player, const SaveSet* save) {
    planning(play, player, save);
    play.press(zoomButtonSpot); // and held
    play.wait(zoomingOut);
}

// Of the listeners, only the scroll view's own covers the whole screen.
bool isBare(Vec2 spot) {
    const auto listeners = inspect::listeners();
    return std::ranges::none_of(listeners, [spot](Object listener) {
        const Bounds bounds = listener.contentBounds();
        return bounds.width() < contentWidth && contains(bounds, spot);
    });
}

// Drags the ground, taking hold of it where nothing stands, until the point lies in the middle of the screen.
void lookAt(Playtest& play, Vec2 fieldPoint) {
    for (double y = 160; y < contentHeight - 160; y += 40) {
        for (double x = 200; x < contentWidth - 200; x += 40) {
            if (isBare({x, y})) return play.drag({x, y}, Vec2{x, y} + screenCentre - onScreen(fieldPoint));
        }
    }
    missing("bare ground");
}

bool isInSight(Vec2 fieldPoint) {
    return contains(contentArea, onScreen(fieldPoint));
}

// Two of the wave are in sight, and so is a man who has just fired.
bool isFightInSight() {
    const auto inSight = [](const auto& entity) { return isInSight(entity.position()); };
    return std::ranges::count_if(game.zombie, inSight) >= 2 &&
           std::ranges::any_of(game.unit,
                               [&](const Unit& unit) { return unit.isReloading && inSight(unit); });
}

// The first of the wave is killed far out, so the player looks out toward it, at this point of the field.
template <int x, int y>
void attack(Playtest& play, ScriptedPlayer& player, const SaveSet* save) {
    planning(play, player, save);
    lookAt(play, {double(x), double(y)});
    play.tap(battleButtonSpot);
    if (!inSession(PlaySession::gameInProgress)) missing("the attack begin");
    player.waitUntil("the fight in sight", isFightInSight);
}

constexpr auto attackByDay = attack<1100, 1100>;

void pause(Playtest& play, ScriptedPlayer& player, const SaveSet* save) {
    attackByDay(play, player, save);
    play.tap(battleButtonSpot);
    if (!inSession(PlaySession::gamePaused)) missing("the attack paused");
    play.wait(settling);
}

void scoring(Playtest& play, ScriptedPlayer& player, const SaveSet* save) {
    player.load(*save);
    player.fight();
    if (!inSession(PlaySession::won)) missing("the level won");
    player.waitUntil("the scoring", [] { return shows("scoreButtonTiles.png"); });
    play.wait(settling);
}

void pressOnTo(Playtest& play, ScriptedPlayer& player, const char* picture) {
    player.pressOnUntil(picture, [picture] { return shows(picture); });
    play.wait(settling);
}

void summary(Playtest& play, ScriptedPlayer& player, const SaveSet* save) {
    scoring(play, player, save);
    pressOnTo(play, player, "scoreSummaryWon-iphone.jpg");
}

void progress(Playtest& play, ScriptedPlayer& player, const SaveSet* save) {
    summary(play, player, save);
    pressOnTo(play, player, "progressScreen-iphone.jpg");
    play.wait(3s); // for the flag to fly to the next level
}

bool showsImageStartingWith(std::string_view stem) {
    const auto images = inspect::images();
    return std::ranges::any_of(images, [stem](const auto& drawn) { return drawn.name.starts_with(stem); });
}

void hint(Playtest& play, ScriptedPlayer& player, const SaveSet* save) {
    progress(play, player, save);
    player.pressOnUntil("a hint", [] { return showsImageStartingWith("helpScreen"); });
    play.wait(settling);
}

void loadScreen(Playtest& play, ScriptedPlayer& player, const SaveSet* save) {
    if (!writeSave(SaveSlot::playerSave, *save)) missing("the save written");
    startMenu(play, player, nullptr);
    tapImage(play, "startMenuLoad.png");
}

// A lone soldier with nothing to shoot with, and a farmhouse that falls at the first blow.
void loseFarmhouse(ScriptedPlayer& player, SaveSet save) {
    leaveLoneSoldier(save).position = {1000, 1536};
    save.goals[0]->health = 1;
    player.load(save);
    player.fight();
    if (!inSession(PlaySession::lostBuildingDestroyed)) missing("the farmhouse fall");
}

void defeatScene(Playtest& play, ScriptedPlayer& player, const SaveSet* save) {
    loseFarmhouse(player, *save);
    player.waitUntil("the defeat scene", [] { return shows("Tap..."); });
    for (const char* panel : {"LOSTBuildingDestroyed-panel1.jpg", "LOSTBuildingDestroyed-panel2.jpg"}) {
        turnTo(play, panel);
    }
}

void leaderboard(Playtest& play, ScriptedPlayer& player, const SaveSet* save) {
    loseFarmhouse(player, *save);
    pressOnTo(play, player, "leaderBoardScreen-iphone.png");
}

void demo(Playtest&, ScriptedPlayer& player, const SaveSet*) {
    player.startDemo();
    player.waitUntil("the demo at its height",
                     [] { return game.zombie.highest() >= 3 * maximumZombiesAlive; });
}

constexpr Sight tour[] = {
    {"startMenu", 0, startMenu},
    {"newGameConfirm", 0, newGameConfirm},
    {"introText", 0, introText},
    {"storyPanel", 0, storyPanel},
    {"tutorialOffer", 0, tutorialOffer},
    {"planning", 2, planning},
    {"zoomOverview", 2, zoomOverview},
    {"attackByDay", 2, attackByDay},
    {"pause", 2, pause},
    {"scoring", 1, scoring},
    {"summary", 1, summary},
    {"progress", 1, progress},
    {"hint", 1, hint},
    {"loadScreen", 2, loadScreen},
    {"attackAtDusk", 4, attack<2100, 1100>},
    {"attackByNight", 8, attack<900, 1300>},
    {"attackAtDawn", 12, attack<900, 1100>},
    {"defeatScene", 1, defeatScene},
    {"leaderboard", 1, leaderboard},
    {"demo", 0, demo},
};

} // namespace

std::span<const Sight> sights() {
    return tour;
}

const Sight& sightNamed(std::string_view name) {
    const auto* sight = std::ranges::find(tour, name, &Sight::name);
    if (sight == std::end(tour)) throw std::invalid_argument("There is no sight named " + std::string(name));
    return *sight;
}

std::unique_ptr<Playtest> visit(const Sight& sight, const std::filesystem::path& folder) {
    // Whatever lay there, a save or a score list, would change what is seen.
    if (!std::filesystem::is_empty(folder)) throw std::invalid_argument(folder.string() + " is not empty");
    std::optional<SaveSet> save;
    if (sight.preparedLevel > 0) save = preparedSave(sight.preparedLevel, folder);
    auto play = std::make_unique<Playtest>(folder);
    ScriptedPlayer player(*play);
    sight.reach(*play, player, save ? &*save : nullptr);
    return play;
}

EveryPieceDrawn::EveryPieceDrawn() {
    inspect::drawEveryPiece(true);
}

EveryPieceDrawn::~EveryPieceDrawn() {
    inspect::drawEveryPiece(false);
}

} // namespace standto
