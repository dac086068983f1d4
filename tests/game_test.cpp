/*
 * Carries out the shortcuts by which tests reach a situation: helpers that put things straight on
 * the field, and steps that go through the screens by taps. The steps build on each other, as
 * planLevel runs openMenu and startNewGame, so each needs the screen that the one before it
 * leaves.
 */
#include "game_test.h"

#include <algorithm>

#include "flow/planning_stage.h"
#include "state/battlefield.h"
#include "state/handlers.h"
#include "state/hud.h"
#include "state/panels.h"
#include "state/soldiers.h"
#include "state/walking.h"
#include "state/walls.h"
#include "state/zombies.h"

namespace standto {

bool heard(std::string_view file) {
    // Asking takes the sounds off the list, so a second question about the same moment finds
    // nothing.
    return std::ranges::count(inspect::takeSoundsStarted(), file) > 0;
}

Unit& placeSoldier(Vec2 at) {
    return makeUnit(game.unit.nextNumber(), newRecruit(at));
}

Barricade& placeBarricade(Vec2 at, int health, int level) {
    return makeBarricade(game.barricade.nextNumber(), {.position = at, .level = level, .health = health});
}

Zombie& placeZombie(Vec2 at, ObjType kind) {
    Zombie& zombie = makeZombie(Edge::right, kind);
    // The parts are moved before the walk is set, so that it starts from the given place and not
    // from the edge.
    for (Object part : movingParts(zombie)) part.at(at);
    zombie.goalChoice = 1;
    walkZombieTo(zombie, farmhouse().position());
    return zombie;
}

void PrintTo(Vec2 point, std::ostream* out) {
    *out << '(' << point.x << ", " << point.y << ')';
}

void PrintTo(PlaySession session, std::ostream* out) {
    *out << toWord(session);
}

void GameTest::TearDown() {
    EXPECT_THAT(inspect::missingAssets(), testing::IsEmpty());
}

void GameTest::openMenu() {
    tapImage("bestWithHeadphones.jpg");
    tapImage("studioLogo.png");
}

void GameTest::startNewGame() {
    tapImage("startMenuStart.png");
    tapImage("newGameConfirmButtonsYes.png");
    for (int panel = 0; panel <= 7; ++panel) play.tap(screenCentre);
}

void GameTest::planLevel(int level) {
    openMenu();
    startNewGame();
    tapImage("noBox.png");
    if (level > 1) {
        // Reaches a later level as if an attack had just been won, without playing the ones
        // between.
        game.level = level;
        game.playSession = PlaySession::won;
        purge();
        planningStage();
        closePanel(Panel::hint);
        centreViewOn(mapCentre, 1ms);
    }
    play.wait(2000ms);
}

void GameTest::fight() {
    play.tap(battleButtonSpot);
    ASSERT_EQ(game.playSession, PlaySession::gameInProgress);
}

void GameTest::fightAlone() {
    // No zombies come, and the 1000 still owed keep the attack from counting as beaten.
    game.zombiesPerTick = 0;
    game.totalZombies = 1000;
    game.pickUpChance = 1'000'000;
    fight();
}

void GameTest::pause() {
    if (game.pauseButton.alpha() < 1) play.wait(1000ms);
    play.tap(battleButtonSpot);
    ASSERT_EQ(game.playSession, PlaySession::gamePaused);
    play.wait(1000ms);
}

void GameTest::tapImage(std::string_view file) {
    const Object picture = shownImage(file);
    ASSERT_TRUE(picture.exists()) << file << " is not on the screen";
    play.tap(picture.contentBounds().centre());
}

void GameTest::dropTool(Vec2 toolSpot, Vec2 fieldPoint) {
    // The tool lands dragOffsetY away from the finger, so the finger aims off by as much to hit
    // the point.
    play.drag(toolSpot, onScreen(fieldPoint) + Vec2{0, dragOffsetY});
}

} // namespace standto
