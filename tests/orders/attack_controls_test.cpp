/*
 * Drives the attack's start, pause, resume and end through the controls on the screen, and reads
 * the result from the game state, the sound channels and the drawn images. Each test plans a level
 * and then starts the attack; from there play.wait moves the clock, so an expectation fits the
 * exact waits before it. One screen spot, battleButtonSpot, serves for both pausing and resuming,
 * and game.playSession tells which of the two a tap has done.
 */
#include "battle/rest.h"
#include "orders/orders_test.h"
#include "state/handlers.h"
#include "state/sounds.h"
#include "state/walking.h"

namespace standto {
namespace {

using AttackControls = OrdersTest;

TEST_F(AttackControls, TheStartFindsEachSoldierAtWhatHeWasDoingAndSavesTheGame) {
    planLevel();
    Unit& idle = placeSoldier(gate);
    Unit& worker = placeSoldier(yard - Vec2{100, 0});
    Unit& sleeper = placeSoldier(lane + Vec2{100, 0});
    const Unit& walker = placeSoldier(yard);
    // Facing and fatigue begin away from the right and 1 expected below, so the checks prove that
    // the start resets them.
    idle.facing = Facing::left;
    idle.fatigue = 60;
    setToWork(worker, farmhouse());
    forceUnitToRest(sleeper);
    send(walker, lane);

    fightAlone();
    EXPECT_EQ(idle.facing, Facing::right);
    EXPECT_EQ(idle.fatigue, 1) << "the first attack finds everyone fresh";
    EXPECT_EQ(worker.currentAction, Action::fix);
    EXPECT_EQ(sleeper.currentAction, Action::rest);
    EXPECT_EQ(walker.currentAction, Action::run);
    EXPECT_TRUE(anySaveExists());

    // The 220 units from yard to lane take about 1.7 s at the 130 units a second that the walking
    // tests measure, so the walker has arrived well within this wait.
    play.wait(3050ms);
    EXPECT_TRUE(heard("waitForIt.mp3"));
    EXPECT_THAT(walker.position(), IsAt(lane));
    EXPECT_EQ(game.currentTick, 2);
    // Zero, because the planning loop must not tick on beneath the battle.
    EXPECT_EQ(game.planningStageLoopTickCounter, 0);
    EXPECT_FALSE(shows("scorePlinth.png") || shows("newUnit.png"));
}

TEST_F(AttackControls, TheNoiseOfBattleSwellsWithTheAttackAndGivesWayToMusicInAPause) {
    planLevel();
    placeSoldier(yard);
    const auto expectVolumes = [](double battle, double music) {
        EXPECT_NEAR(audio::volume(battleNoiseChannel), battle, 0.01);
        EXPECT_NEAR(audio::volume(game.musicChannel), music, 0.01);
    };
    fightAlone();
    EXPECT_EQ(audio::fileOn(battleNoiseChannel), "battleSound.mp3");
    play.wait(4000ms);
    expectVolumes(0.2, 0);
    pause();
    play.wait(1000ms);
    expectVolumes(0, 0.4);
    fight();
    play.wait(2000ms);
    // Louder than the 0.2 before the pause, though only two seconds have passed since the resume:
    // the pause silences the noise but does not start its swell afresh.
    expectVolumes(0.4, 0);
}

TEST_F(AttackControls, NoPlanningToolCanBeSnatchedAsTheAttackStarts) {
    planLevel();
    fight();
    // No wait comes between the start and this drop, so the tool must be dead at once.
    dropTool(newUnitSpot, yard);
    EXPECT_EQ(game.unit.count(), 0);
}

TEST_F(AttackControls, NeitherButtonAnswersUntilItHasFadedIn) {
    planLevel();
    placeSoldier(yard);
    fightAlone();
    // In every round a tap 900 ms after the last change is ignored and one 150 ms later counts.
    // The three rounds try the pause button, the resume button and the pause button again.
    for (PlaySession next : {PlaySession::gamePaused, PlaySession::gameInProgress, PlaySession::gamePaused}) {
        play.wait(900ms);
        play.tap(battleButtonSpot);
        EXPECT_NE(game.playSession, next);
        play.wait(150ms);
        play.tap(battleButtonSpot);
        EXPECT_EQ(game.playSession, next);
    }
}

TEST_F(AttackControls, APauseHoldsEverythingAndTheResumeSetsOffAllButHaltedZombies) {
    planLevel();
    const Unit& walker = placeSoldier(onField({300, 500}));
    placeBarricade(gate);
    fightAlone();
    // Thirty units from the barricade's centre is near enough to be halted by it; the other
    // zombie, 900 units off, is still walking when the pause comes.
    const Zombie& halted = placeZombie(gate + Vec2{30, 0});
    const Zombie& zombie = placeZombie(gate + Vec2{900, 0});
    send(walker, onField({300, 150}));
    pause();
    ASSERT_TRUE(halted.isHalted);

    const auto places = [&] { return std::array{walker.position(), zombie.position(), halted.position()}; };
    const auto held = places();
    play.wait(10000ms);
    EXPECT_EQ(places(), held);
    EXPECT_EQ(game.currentTick, 0);
    EXPECT_EQ(game.playSession, PlaySession::gamePaused) << "the watchdog sleeps through a pause";

    fight();
    play.wait(600ms);
    EXPECT_THAT(places(), testing::ElementsAre(testing::Ne(held[0]), testing::Ne(held[1]), held[2]));
    EXPECT_EQ(game.currentTick, 1);
}

TEST_F(AttackControls, AZombieThatStirsJustAfterAPauseIsStoppedAgainUnlessTheAttackHasResumed) {
    planLevel();
    placeSoldier(yard);
    fightAlone();
    const Zombie& zombie = placeZombie(gate + Vec2{900, 0});
    // The order matters: the first round leaves the attack running, so the same tap pauses it
    // again in the second. The other way round, that tap would resume it.
    for (bool resumes : {true, false}) {
        play.wait(1000ms);
        play.tap(battleButtonSpot);
        resumes ? playGame() : resumeWalk(zombie);
        play.wait(1050ms);
        // Two looks 100 ms apart tell a walking zombie from a stopped one, after the pause has had
        // 1050 ms to stop it.
        const Vec2 before = zombie.position();
        play.wait(100ms);
        EXPECT_EQ(zombie.position() != before, resumes);
    }
}

TEST_F(AttackControls, AnAttackThatEndsJustAfterAResumeCannotBePaused) {
    planLevel();
    placeSoldier(yard);
    fightAlone();
    pause();
    // Set during the pause, so that the win is found only once the attack runs again.
    game.zombiesKilled = game.totalZombies;
    fight();
    play.wait(600ms);
    ASSERT_EQ(game.playSession, PlaySession::won);

    play.wait(1000ms);
    EXPECT_FALSE(shows("pauseButton.png"));
    play.tap(battleButtonSpot);
    // The direct call goes past the button, and shows that pausing itself refuses once the attack
    // is won.
    pauseGame(battleButtonSpot);
    EXPECT_EQ(game.playSession, PlaySession::won);
}

TEST_F(AttackControls, AResumeClosesWhateverThePauseLeftOpen) {
    planLevel();
    Unit& unit = placeSoldier(lane);
    unit.fireLevel = 2;
    fightAlone();
    pause();
    openCard(unit);
    play.tap(starStrip);
    play.tap(cardExit);
    play.tap({70, 160});
    play.tap(settingsSpot);
    ASSERT_EQ(game.openPanels.size(), 3);

    play.tap(battleButtonSpot + Vec2{0, 30}); // the skills panel covers the rest of it
    ASSERT_EQ(game.playSession, PlaySession::gameInProgress);
    EXPECT_TRUE(game.openPanels.empty());
    EXPECT_EQ(unit.unitClass, UnitClass::regular) << "as the panel's own exit would have it";
    play.tap({703, 240}); // where the settings had their quit button
    EXPECT_EQ(game.playSession, PlaySession::gameInProgress);
    // A drag that works shows that no closed panel still keeps the field from the player.
    send(unit, yard);
    EXPECT_TRUE(unit.isMoving);
}

TEST_F(AttackControls, OnlyTheFirstPauseOfOneWhoWantedTheTutorialExplainsItself) {
    planLevel();
    placeSoldier(yard);
    game.tutorialWanted = true;
    fightAlone();
    pause();
    EXPECT_TRUE(shows("PAUSE MODE"));
    // The bound of thirty taps ends the test even if the explanation were to keep the focus for
    // ever.
    for (int tap = 0; tap < 30 && inspect::focus().exists(); ++tap) play.tap(screenCentre);
    fight();
    pause();
    EXPECT_FALSE(shows("PAUSE MODE"));
}

} // namespace
} // namespace standto
