// Potions, and the exchange between money and score.
#include "orders/orders_test.h"

namespace standto {
namespace {

// What differs between the two potion panels, so that one test can run through both. The stock is
// a pointer to member, read as game.*panel.stock, and the four buttons lie in one row at the
// height y.
struct PotionPanel {
    const char* picture;
    Vec2 icon;
    int GameState::*stock;
    double y;

    Vec2 use() const { return {72, y}; }
    Vec2 buy() const { return {200, y}; }
    Vec2 sell() const { return {264, y}; }
    Vec2 close() const { return {328, y}; }
};

// The icon at (70, 160) nearly coincides with the use button at (72, 170), so a second tap on the
// same place would use a potion.
constexpr PotionPanel healthPanel{"healthPotionPanel.png", {70, 160}, &GameState::healthPotions, 170};
constexpr PotionPanel fatiguePanel{"fatiguePotionPanel.png", {70, 240}, &GameState::fatiguePotions, 250};

constexpr Vec2 buyScore{328, 62};
constexpr Vec2 buyMoney{413, 62};

class Trading : public OrdersTest {
protected:
    void SetUp() override { planInPeace(); }

    void open(const PotionPanel& panel) {
        play.tap(panel.icon);
        play.wait(400ms);
    }
};

TEST_F(Trading, EachPotionCostsMoreEveryTimeAndSellsForAThousand) {
    for (const PotionPanel& panel : {healthPanel, fatiguePanel}) {
        SCOPED_TRACE(panel.picture);
        open(panel);
        // A purchase needs more than the price, not just as much: 2000 is refused although the
        // first potion costs 2000. The 1 added to the sum below therefore matters, as 6601 falls
        // to 4601, 2401 and then 1.
        game.money = 2000;
        for (const auto& [button, refusal] : {std::pair{panel.use(), "Nothing to use!"},
                                              {panel.sell(), "Nothing to 'sell'!"},
                                              {panel.buy(), "Not enough money!"}}) {
            play.tap(button);
            EXPECT_TRUE(shows(refusal)) << refusal;
            EXPECT_EQ(game.money, 2000);
        }

        game.money = 2000 + 2200 + 2400 + 1;
        for (int k = 0; k < 3; ++k) play.tap(panel.buy());
        EXPECT_EQ(game.moneyText.words(), "1");
        EXPECT_TRUE(shows("-2400"));
        EXPECT_EQ(shownText("3 ").words(), "3 ");

        play.tap(panel.sell());
        EXPECT_TRUE(heard("kerching.mp3"));
        // The sale adds a flat 1000 to the 1 that was left, whatever the potion cost.
        EXPECT_EQ(game.money, 1001);
        EXPECT_EQ(game.*panel.stock, 2);

        play.tap(panel.close());
        EXPECT_FALSE(shows(panel.picture));
        play.wait(2100ms);
    }
    EXPECT_TRUE(shows("healthPotionIcon.png") && shows("fatiguePotionIcon.png"));
}

TEST_F(Trading, AHealthPotionHealsEveryoneBySeventyFive) {
    placeSoldier(yard).health = 20;
    // 40 + 75 would be 115, so this soldier shows the cap at 100, while the other reaches 95.
    placeSoldier(lane).health = 40;
    game.unit[1].healthWarningDone = true;
    game.healthPotions = 2;
    open(healthPanel);
    EXPECT_EQ(game.healthPotions, 2)
        << "the tap that opens the panel lands where its use button comes to lie";
    play.tap(healthPanel.use());
    EXPECT_EQ(game.unit[1].health, 95);
    EXPECT_EQ(game.unit[2].health, 100);
    EXPECT_FALSE(game.unit[1].healthWarningDone);
    EXPECT_EQ(game.healthPotions, 1);
}

TEST_F(Trading, AFatiguePotionIsSharedOutAmongHoweverManyAreAlive) {
    open(fatiguePanel);
    // The results fit 1000 points shared out equally, with the remainder cut to a whole number and
    // not below 0: for 16 soldiers, 95 - 62.5 = 32.5 leaves 32, and for 4 the share of 250 leaves
    // 0. An empty squad still uses the potion up. The sizes must rise, because the loop body adds
    // soldiers but takes none away.
    for (const auto& [squad, fatigueLeft] : {std::pair{0, 0}, {4, 0}, {11, 4}, {16, 32}, {20, 45}}) {
        while (game.stillLivingUnits < squad) placeSoldier(yard);
        for (Unit& unit : game.unit) unit.fatigue = 95;
        game.fatiguePotions = 1;
        play.tap(fatiguePanel.use());
        EXPECT_EQ(game.fatiguePotions, 0);
        for (const Unit& unit : game.unit) EXPECT_EQ(unit.fatigue, fatigueLeft) << squad;
    }
}

TEST_F(Trading, ClosingAPotionPanelInAPauseLetsBarricadesBeHandledUntilTheResume) {
    placeSoldier(yard);
    const Object handle = placeBarricade(gate).handle();
    fightAlone();
    pause();
    // The pause alone leaves the handle hidden here; it is closing the panel that makes it
    // touchable, and the resume that hides it again.
    EXPECT_EQ(handle.alpha(), 0);
    open(healthPanel);
    play.tap(healthPanel.close());
    EXPECT_EQ(handle.alpha(), touchable);
    fight();
    EXPECT_EQ(handle.alpha(), 0);
}

TEST_F(Trading, AnExchangeTakesAHundredAtOnceAndPaysSeventyFiveByDegrees) {
    const struct {
        Vec2 button;
        // References to the game's own counters, so that writing to source and target in the loop
        // changes the game. The const on the table and on the loop variable does not reach through
        // them.
        int& source;
        int& target;
        Millis payout;
        const char* refusal;
    } exchanges[] = {
        {buyScore, game.money, game.score, 1250ms, "You have no MONEY left!!!"},
        {buyMoney, game.score, game.money, 625ms, "You have too few SCORE POINTS to convert!!!"},
    };
    for (const auto& [button, source, target, payout, refusal] : exchanges) {
        SCOPED_TRACE(refusal);
        source = 200;
        target = 0;
        // Two taps take 200 at once and pay 75 each. Both payouts run side by side, since the full
        // 150 is there after the time of a single one.
        play.tap(button);
        play.tap(button);
        EXPECT_EQ(source, 0);
        EXPECT_TRUE(heard("kerching.mp3"));

        source = 99;
        play.tap(button);
        EXPECT_TRUE(shows(refusal));
        EXPECT_EQ(source, 99);

        // The two waits close in on the end of the payout: 50 ms before it something is still
        // owed, 50 ms after it the sum is exact.
        play.wait(payout - 50ms);
        EXPECT_LT(target, 150);
        play.wait(100ms);
        EXPECT_EQ(target, 150);
    }
}

TEST_F(Trading, NothingIsTradedDuringTheTutorial) {
    game.playSession = PlaySession::planningStageTutorial;
    // Enough for an exchange in either direction, so unchanged sums mean that the buttons are shut
    // and not that the means are lacking.
    game.score = 500;
    for (Vec2 control : {buyScore, buyMoney, healthPanel.icon, fatiguePanel.icon}) play.tap(control);
    EXPECT_EQ(game.money, startingMoney);
    EXPECT_EQ(game.score, 500);
    EXPECT_TRUE(game.openPanels.empty());
}

} // namespace
} // namespace standto
