#include "battle/battle_test.h"
#include "battle/pickups.h"
#include "state/buildings.h"
#include "state/handlers.h"
#include "state/sounds.h"

namespace standto {
namespace {

using enum PlaySession;

struct Ending {
    bool farmhouseFalls, squadFalls, waveIsBeaten;
    int level;
    PlaySession outcome;
    Millis nextScreenAfter;
};

void PrintTo(const Ending& ending, std::ostream* out) {
    *out << toWord(ending.outcome);
}

class Endings : public BattleTest, public testing::WithParamInterface<Ending> {};

TEST_P(Endings, TheFightStopsAndTheNextScreenFollowsInItsOwnTime) {
    const Ending& ending = GetParam();
    const Zombie& straggler = placeZombie(openGround + Vec2{400, 0});
    runTicks(1);
    game.level = ending.level;
    if (ending.farmhouseFalls) farmhouse().health = 0;
    if (ending.squadFalls) game.stillLivingUnits = 0;
    if (ending.waveIsBeaten) game.zombiesKilled = game.totalZombies;
    runTicks(1);
    EXPECT_EQ(game.playSession, ending.outcome);
    EXPECT_FALSE(game.gameLoopTimer.exists() || game.failSafeTimer.exists());
    for (const char* button : {"pauseButton.png", "zoomButton.png", "musterButton.png"}) {
        EXPECT_FALSE(shows(button)) << button;
    }

    const Object topOfScreen = stage().children().back();
    play.wait(ending.nextScreenAfter - 50ms);
    EXPECT_EQ(stage().children().back(), topOfScreen);
    EXPECT_LT(audio::volume(battleNoiseChannel), 0.01);
    EXPECT_LT(straggler.sprite.alpha(), 1);
    play.wait(100ms);
    EXPECT_NE(stage().children().back(), topOfScreen);
}

INSTANTIATE_TEST_SUITE_P(OfAnAttack, Endings,
                         testing::Values(Ending{true, true, true, 1, lostBuildingDestroyed, 3000ms},
                                         Ending{false, true, true, 1, lostLastManDown, 3000ms},
                                         Ending{false, false, true, 29, won, 6000ms},
                                         Ending{false, false, true, 30, completed, 6000ms}),
                         testing::PrintToStringParamName());

class AttackEnd : public BattleTest {
protected:
    void win() {
        game.totalZombies = game.zombiesKilled;
        runTicks(1);
        ASSERT_EQ(game.playSession, won);
    }
};

TEST_F(AttackEnd, AtTheWinTheSquadStandsDownAndNoBlowOrShotStillLands) {
    Unit& walker = placeSoldier({500, 500});
    sendTo(walker, {2500, 500});
    const Unit& rifleman = placeSoldier(openGround);
    const Unit& fighter = placeUnarmed(openGround + Vec2{200, 0});
    placeZombie(fighter.position());
    win();

    const Vec2 haltedAt = walker.position();
    play.wait(2600ms);
    EXPECT_EQ(walker.position(), haltedAt);
    EXPECT_TRUE(isIdle(walker) && isIdle(fighter));
    EXPECT_EQ(rifleman.ammoCount, unitStartingAmmo);
    EXPECT_EQ(fighter.health, 100);
    EXPECT_THAT(inspect::takeSoundsStarted(), testing::Contains(testing::StartsWith("TheyRunning")));
}

TEST_F(AttackEnd, TheWaveRunsBackThroughEverythingAndTheFatOnesLagBehind) {
    Zombie& normal = placeStanding({1472, 1000}, 30);
    Zombie& fat = placeStanding({2000, 1000}, 300, ObjType::fatZombie);
    normal.speed = 0.12;
    normal.origin = {1472, 1800}; // beyond the farmhouse
    fat.origin = {2800, 1000};
    win();
    play.wait(175ms + 5500ms);
    EXPECT_EQ(normal.position(), normal.origin);
    EXPECT_EQ(normal.sprite.alpha(), 0);
    EXPECT_THAT(fat.position(), IsWithin(2, Vec2(2440, 1000)));
    EXPECT_EQ(farmhouse().health, 1000);
}

TEST_F(AttackEnd, AZombieFoundDeadByTheLastTickIsStillCounted) {
    placeStanding(openGround, 0);
    win();
    play.wait(1100ms);
    EXPECT_EQ(game.zombiesKilled, 1);
}

TEST_F(AttackEnd, ATeardownAtAnyMomentOfAHardFightLeavesNothingBehind) {
    const auto leftAfterTeardown = [this] {
        game.playSession = loadedAutoSave;
        purge();
        const int money = game.money;
        play.wait(15000ms);
        EXPECT_EQ(game.money, money);
        return inspect::live();
    };
    const inspect::Live emptyField = leftAfterTeardown();

    for (Millis lasting : {100ms, 1600ms, 2700ms, 3100ms, 4600ms, 7700ms}) {
        makeEnemyGoal(1);
        game.playSession = planning;
        game.totalZombies = 4;
        for (ObjType kind : {ObjType::normalZombie, ObjType::fatZombie, ObjType::leaperZombie}) {
            const Vec2 post{1900, 1000 + 150.0 * indexOf(kind)};
            placeSoldier(post - Vec2{150, 0}).fireLevel = 5;
            placeWorker(placeBarricade(post, 40), post);
            placeSleeper(post + Vec2{100, 0});
            for (double behind : {0, 150, 250}) placeZombie(post + Vec2{behind, 0}, kind);
        }
        playGame();
        pickUpReward(makePickup(PickUpKind::cashPickup, openGround));
        play.wait(lasting);
        EXPECT_EQ(leftAfterTeardown(), emptyField) << lasting.count() << " ms";
    }
}

} // namespace
} // namespace standto
