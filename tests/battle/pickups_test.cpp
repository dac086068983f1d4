/*
 * Checks what can be picked up on the field: where each kind appears, how often, and what a man
 * gains by walking onto it. walkOnto places a find and sends its men 130 pixels to it. It returns
 * 1100 ms later, about 100 ms after they arrive together.
 */
#include "battle/pickups.h"

#include <map>

#include "battle/battle_test.h"

namespace standto {
namespace {

using enum PickUpKind;

class PickUps : public BattleTest {
protected:
    void walkOnto(PickUpKind kind, Vec2 at, int soldiers = 1) {
        makePickup(kind, at);
        for (int i = 0; i < soldiers; ++i) sendTo(placeSoldier(at - Vec2{130, 0}), at);
        play.wait(1100ms);
    }
};

TEST_F(PickUps, TheyTurnUpAwayFromTheFarmAndMostlyOfTheFavouredKind) {
    game.pickUpChance = 1;
    for (PickUpKind favoured : {fatiguePickup, healthPickup, cashPickup}) {
        game.favouredPickUp = favoured;
        std::map<PickUpKind, int> found;
        // Each find is removed at once, so the next is number 1 again. Of 400, three quarters
        // should be the favoured kind and an eighth each of the others: 300, 50 and 50.
        for (int i = 0; i < 400; ++i) {
            spawnPickUp();
            const auto [x, y] = game.pickUp[1].position();
            EXPECT_TRUE(x <= 650 || x >= 1800 || y <= 650 || y >= 2100) << x << ", " << y;
            ++found[game.pickUp[1].id];
            removePickUp(1);
        }
        for (PickUpKind kind : {fatiguePickup, healthPickup, cashPickup}) {
            EXPECT_NEAR(found[kind], kind == favoured ? 300 : 50, 30);
        }
    }
}

TEST_F(PickUps, AFindOfPotionsIsTwoAndCannotBeFetchedAgain) {
    walkOnto(fatiguePickup, {500, 500});
    walkOnto(healthPickup, openGround);
    sendTo(placeSoldier(openGround - Vec2{0, 130}), openGround);
    play.wait(1100ms);
    EXPECT_EQ(game.fatiguePotions, 2);
    EXPECT_EQ(game.healthPotions, 2);
    EXPECT_TRUE(game.pickUp[2].isCollected);
    EXPECT_EQ(game.pickUp[2].picture.alpha(), 0);
}

TEST_F(PickUps, APursePaysInSightAndTwiceToMenWhoReachItTogether) {
    walkOnto(cashPickup, openGround, 2);
    EXPECT_TRUE(heard("kerching.mp3"));
    // The 4000 from both men is paid in bit by bit, so only part of it is there yet.
    EXPECT_THAT(game.money - startingMoney, IsBetween(80, 3920));
    play.wait(1300ms);
    EXPECT_EQ(game.money, startingMoney + 4000);
    EXPECT_TRUE(shows("7000"));
    play.wait(4000ms);
    EXPECT_FALSE(shows("7000"));
}

} // namespace
} // namespace standto
