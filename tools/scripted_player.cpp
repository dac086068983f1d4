/*
 * Plays the game by taps and drags, choosing each from the global game and from what is on the
 * screen. Every stage rests on waitUntil, which looks, waits a glance and looks again, and throws
 * once its patience is spent; pressOnUntil also taps its way onward between looks. load or
 * goToPlanning leads to the planning stage, where plan readies the squad, and fight then runs the
 * attack, pausing it whenever the defence needs tending.
 */
#include "scripted_player.h"

#include <algorithm>
#include <stdexcept>

#include "flow/save_files.h"
#include "orders/soldier_card.h"
#include "platform/inspect.h"
#include "prepared_saves.h"
#include "state/battlefield.h"
#include "state/game_state.h"
#include "state/hud.h"
#include "state/measure.h"
#include "state/panels.h"

namespace standto {
namespace {

// The step between two looks in waitUntil, and the pause after most taps on a picture.
constexpr Millis glance = 500ms;
constexpr Millis patience = 15min;

// The controls that are only painted on a larger picture.
constexpr Vec2 scoreToMoneySpot{413, 62};
constexpr Vec2 quitSpot{703, 240};
constexpr Vec2 cardRestSpot = cardCorner + Vec2{314, 309};
constexpr Vec2 cardExitSpot = cardCorner + Vec2{350, 50};
constexpr double potionExitX = 328;

// In order of preference. A screen with none of these goes on at a tap anywhere, or by itself.
constexpr const char* waysOn[] = {"scoreButtonTiles.png", "scoreButtonKills.png", "scoreButtonExperience.png",
                                  "informationPanelExitButton.png"};

constexpr int tutorialSquad = 5;
constexpr int exchangeStake = 100;
// With this much left after the last hire, fresh ammo can still be bought during the attack.
constexpr int ammoMoney = 100; // kept back from hiring

[[noreturn]] void giveUp(const std::string& what) {
    throw std::runtime_error("The player never saw " + what + " on level " + std::to_string(game.level));
}

bool isAtMenu() {
    return shows("startMenuStart.png");
}

bool isPlanning() {
    return inSession(PlaySession::planning);
}

// A lesson holds every touch until it has been tapped through.
bool isOutOfLesson() {
    return !inspect::focus().exists();
}

// Takes a predicate or a pointer to a bool member such as &Unit::isMoving, since any_of calls it
// through std::invoke. False for an empty squad.
bool anySoldier(auto is) {
    return std::ranges::any_of(game.unit, is);
}

bool needsAmmo(const Unit& unit) {
    // Money and supply count as well as need. Otherwise a man who cannot be supplied would keep
    // needsTending true, and fight would pause again and again for nothing.
    return unit.ammoCount < 5 && game.money >= freshAmmoCost && game.maximumSupplyOfAmmo > 0;
}

bool needsFatiguePotion() {
    return game.fatiguePotions > 0 && anySoldier([](const Unit& unit) { return unit.fatigue >= 75; });
}

bool needsHealthPotion() {
    return game.healthPotions > 0 && anySoldier([](const Unit& unit) { return unit.health < 50; });
}

bool farmhouseNeedsRepair() {
    constexpr int repairGang = 3;
    const auto onTheJob = std::ranges::count(game.unit, farmhouse().myNumber, &Unit::workingOnEnemyGoalID);
    // With 7 men or more, help is sent until three are on the job; with 6 or fewer, nobody is
    // taken from the defence.
    return farmhouse().soundness() < 0.85 && onTheJob < repairGang && game.unit.count() > 2 * repairGang;
}

bool needsTending() {
    return needsFatiguePotion() || needsHealthPotion() || anySoldier(needsAmmo) || farmhouseNeedsRepair();
}

// Those nearest to the wave come first.
std::vector<Vec2> posts() {
    // Looked up by indexOf(edge), so the rows must keep the order of the enum. Top is {0, -1}
    // because y grows downward.
    constexpr Vec2 outward[] = {{1, 0}, {-1, 0}, {0, -1}, {0, 1}}; // by edge
    // The cosine of the angle between the post's direction from the farmhouse and that of the
    // attacked edge, at its highest over all such edges. With an attack from the right alone, a
    // post due right scores 1, one due left -1 and one straight above 0.
    const auto exposure = [&](Vec2 post) {
        const Vec2 heading = post - farmhouse().position();
        double most = -1;
        for (Edge edge : {Edge::right, Edge::left, Edge::top, Edge::bottom}) {
            const Vec2 toEdge = outward[indexOf(edge)];
            if (attacksFrom(edge)) {
                most = std::max(most, (heading.x * toEdge.x + heading.y * toEdge.y) / length(heading));
            }
        }
        return most;
    };
    std::vector<Vec2> ring = squadPosts();
    // Stable, so equal posts keep their order round the ring and every call in the same level
    // gives the same list.
    std::ranges::stable_sort(ring, std::greater(), exposure);
    return ring;
}

bool standsAt(const Unit& unit, Vec2 post) {
    return getDistance(unit.selectedUnit.position(), post) < 10;
}

bool isManned(Vec2 post) {
    return anySoldier([post](const Unit& unit) { return standsAt(unit, post); });
}

} // namespace

ScriptedPlayer::ScriptedPlayer(Playtest& play, std::function<void(Millis)> passTime)
    : play_(play), passTime_(std::move(passTime)) {}

void ScriptedPlayer::wait(Millis time) {
    // An empty passTime_ tests false, and the time then passes in the playtest itself.
    passTime_ ? passTime_(time) : play_.wait(time);
}

void ScriptedPlayer::waitUntil(const char* what, const std::function<bool()>& isDone) {
    // The condition is tested before the clock, so one that already holds returns at once. It may
    // act as well as look: takeUpPosts sends a man from inside it, once in every glance.
    for (const Millis deadline = now() + patience; !isDone(); wait(glance)) {
        if (now() > deadline) giveUp(what);
    }
}

void ScriptedPlayer::tapImage(std::string_view file) {
    const Object picture = shownImage(file);
    if (!picture.exists()) giveUp(std::string(file));
    play_.tap(picture.contentBounds().centre());
    wait(glance);
}

void ScriptedPlayer::dropTool(Vec2 toolSpot, Vec2 fieldPoint) {
    // The finger ends dragOffsetY away from the point, so that what it drags lands on the point.
    play_.drag(toolSpot, onScreen(fieldPoint) + Vec2{0, dragOffsetY});
}

// Between the screens.

void ScriptedPlayer::pressOnUntil(const char* what, const std::function<bool()>& isThere) {
    // Looks before it taps, so the screen that is wanted is never tapped away.
    waitUntil(what, [&] {
        if (isThere()) return true;
        pressOn();
        return false;
    });
}

// Does one thing a call, so that the next look sees its effect. The name comes first, as it takes
// several taps. In the demo nothing is tapped, and the caller simply waits.
void ScriptedPlayer::pressOn() {
    if (shows("Enter Your Name")) return signName();
    for (const char* button : waysOn) {
        if (const Object picture = shownImage(button); picture.exists()) {
            return play_.tap(picture.contentBounds().centre());
        }
    }
    if (!inSession(PlaySession::demo)) play_.tap(screenCentre);
}

void ScriptedPlayer::signName() {
    play_.tap(shownText("Enter Your Name").contentBounds().centre());
    wait(1s);
    for (const char* key : {"H", "a", "l", "e", "OK"}) {
        // Read anew for each key, since a tap may change the texts on the screen.
        const auto labels = inspect::texts();
        const auto label = std::ranges::find(labels, key, &inspect::Drawn::name);
        if (label == labels.end()) giveUp(std::string("the key ") + key);
        play_.tap(label->bounds.centre());
    }
}

void ScriptedPlayer::goToMenu() {
    // From the planning stage the way back is through the settings; from elsewhere, pressing on
    // leads there.
    if (isPlanning()) {
        play_.tap(settingsSpot);
        wait(glance);
        play_.tap(quitSpot);
    }
    pressOnUntil("the menu", isAtMenu);
    wait(glance);
}

void ScriptedPlayer::goToPlanning() {
    pressOnUntil("the planning stage", isPlanning);
    wait(2500ms); // for the view, the controls and the attack button to settle
    if (isOpen(Panel::hint)) play_.tap({screenCentre.x - 100, 260});
}

void ScriptedPlayer::load(const SaveSet& save) {
    // The save must be in the slot before the menu's load screen is used. It replaces whatever
    // save the player had there.
    if (!writeSave(SaveSlot::playerSave, save)) giveUp("his save written");
    goToMenu();
    tapImage("startMenuLoad.png");
    tapImage("playerSaveButton.png");
    goToPlanning();
}

void ScriptedPlayer::startDemo() {
    goToMenu();
    tapImage("startMenuCredits.png");
}

void ScriptedPlayer::startNewGameWithTutorial() {
    goToMenu();
    tapImage("startMenuStart.png");
    tapImage("newGameConfirmButtonsYes.png");
    goToPlanning();
    tapImage("yesBox.png");
    takeTutorial();
}

void ScriptedPlayer::takeTutorial() {
    pressOnUntil("the first lesson's end", isOutOfLesson);
    const std::vector<Vec2> places = posts();
    for (int man = 0; man < tutorialSquad; ++man) dropTool(newUnitSpot, places[man]);
    // Kept as a point of the field, so the barricade and the four men sent to build it are dropped
    // at the same place even if the view has moved.
    const Vec2 gap = onField({contentWidth - 310, 250});
    dropTool(newBarricadeSpot, gap);
    for (int man = 1; man < tutorialSquad; ++man) dropTool(fixUpSpot, gap);

    waitUntil("the lesson on the card", [] { return shows("'TAP' on ANY one of your men."); });
    pressOnUntil("the tutorial's end", isPlanning);
    waitUntil("the barricade finished", [] { return !anySoldier(&Unit::isWorking); });
}

// The planning stage.

void ScriptedPlayer::plan() {
    // The order matters: the score becomes money before anything is bought, the squad is awake
    // before it takes up its posts, and ammo is bought before hiring. hire comes last, to fill the
    // posts that are still free.
    cashInScore();
    restTheTired();
    takeUpPosts();
    resupply();
    hire();
}

void ScriptedPlayer::cashInScore() {
    while (game.score >= exchangeStake) {
        const int before = game.score;
        play_.tap(scoreToMoneySpot);
        // A tap that leaves the score as it was would keep this loop running for ever.
        if (game.score == before) giveUp("the exchange");
    }
    wait(1s);
}

void ScriptedPlayer::hire() {
    for (Vec2 post : posts()) {
        // Money is read again for each post, and the most exposed come first, so they are the ones
        // filled when it runs short.
        if (game.money >= unitCost + ammoMoney && !isManned(post)) dropTool(newUnitSpot, post);
    }
}

// Where two men stand together the tap may open the other's.
bool ScriptedPlayer::openCardOf(const Unit& unit) {
    play_.tap(onScreen(unit.position()));
    if (!infoPanelOpen()) giveUp("a soldier's card");
    if (game.cardUnit == unit) return true;
    play_.tap(cardExitSpot);
    return false;
}

// The beds go to the most tired. The freshest man keeps watch, since a squad that is all asleep is attacked.
void ScriptedPlayer::restTheTired() {
    std::vector<const Unit*> squad;
    for (const Unit& unit : game.unit) squad.push_back(&unit);
    std::ranges::stable_sort(squad, std::greater(), &Unit::fatigue);
    // The sort puts the most tired first, so the last is the freshest, who stays up.
    squad.pop_back();
    for (const Unit* unit : squad) {
        if (unit->fatigue < 10 || !openCardOf(*unit)) continue;
        // One who has dropped where he stood must be woken first.
        if (unit->isResting) play_.tap(cardRestSpot);
        play_.tap(cardRestSpot);
        play_.tap(cardExitSpot);
    }
    waitUntil("the squad awake",
              [] { return !anySoldier(&Unit::isResting) && !anySoldier(&Unit::isMoving); });
}

void ScriptedPlayer::takeUpPosts() {
    std::vector<Vec2> wanted = posts();
    // As many posts as there are men, the most exposed ones. The squad must not outnumber the
    // posts, or resize would add points at the default position.
    wanted.resize(game.unit.count());
    const auto isAstray = [&](const Unit& unit) {
        return std::ranges::none_of(wanted, [&](Vec2 post) { return standsAt(unit, post); });
    };
    waitUntil("the squad at its posts", [&] {
        const auto stray = std::ranges::find_if(game.unit, isAstray);
        if (stray == game.unit.end()) return !anySoldier(&Unit::isMoving);
        // While a man is astray, at most count - 1 of the wanted posts are manned, provided that
        // nobody mans two, so there is a free one to find.
        sendWhoeverIsAt((*stray).selectedUnit.position(), *std::ranges::find_if_not(wanted, isManned));
        return false;
    });
}

// Of men who stand together only the topmost can be taken hold of; the others' turn comes when he has gone.
void ScriptedPlayer::sendWhoeverIsAt(Vec2 from, Vec2 to) {
    play_.press(onScreen(from));
    // The press gives the focus to what was taken hold of, so this can only be read after it. Held
    // at {104, 98} with its position at {100, 100}, the grip is {4, -2}; adding it to the target
    // brings the man himself there, not the finger.
    const Vec2 grip = from - inspect::focus().position();
    play_.move(onScreen(from) + Vec2{0, dragOffsetY});
    play_.move(onScreen(to + grip) + Vec2{0, dragOffsetY});
    play_.release();
}

void ScriptedPlayer::resupply() {
    for (const Unit& unit : game.unit) {
        // needsAmmo reads money and supply afresh for each man, so buying stops when either runs
        // out.
        if (needsAmmo(unit)) dropTool(freshAmmoSpot, unit.position());
    }
}

// The attack.

void ScriptedPlayer::fight() {
    play_.tap(battleButtonSpot);
    if (!inSession(PlaySession::gameInProgress)) giveUp("the attack begin");
    waitUntil("the attack end", [this] {
        // Any other session ends the wait, won or lost, so the caller must check which it was.
        if (!inSession(PlaySession::gameInProgress)) return true;
        // The button must be fully opaque before it is tapped to pause.
        if (game.pauseButton.alpha() == 1 && needsTending()) tendTheDefence();
        return false;
    });
}

void ScriptedPlayer::tendTheDefence() {
    // The same spot starts, pauses and resumes the attack, so the taps here must come in pairs.
    play_.tap(battleButtonSpot);
    // A lesson that opens at the pause would hold the touches meant for the potions and tools.
    pressOnUntil("the pause", isOutOfLesson);
    wait(1500ms);
    if (needsFatiguePotion()) drink(game.fatiguePotionIcon);
    if (needsHealthPotion()) drink(game.healthPotionIcon);
    resupply();
    if (farmhouseNeedsRepair()) dropTool(fixUpSpot, farmhouse().position());
    play_.tap(battleButtonSpot);
    if (!inSession(PlaySession::gameInProgress)) giveUp("the attack resume");
}

// The panel slides out with its "use" button where the icon was.
void ScriptedPlayer::drink(Object potionIcon) {
    // Read before the first tap, because the same spot is tapped again once the panel is out.
    const Vec2 spot = potionIcon.position();
    play_.tap(spot);
    wait(glance);
    play_.tap(spot);
    play_.tap({potionExitX, spot.y});
}

} // namespace standto
