/*
 * Works the buttons of the display with a scripted finger, or calls its update functions directly,
 * and reads back what is drawn. Much of what is hidden stays in place with an alpha of 0, so the
 * tests ask for the alpha as well as for pictures by name. Waits between steps let the fades and
 * zooms finish before anything is read.
 */
#include "state/hud.h"

#include "state/battlefield.h"
#include "state/counters.h"
#include "state/field_test.h"
#include "state/handlers.h"
#include "state/stats_display.h"

namespace standto {
namespace {

class Hud : public FieldTest {
protected:
    void holdZoomAndLetGo() {
        play.press(zoomButtonSpot);
        play.wait(600ms);
        play.release();
        play.wait(1000ms);
        EXPECT_EQ(game.groundGroup.scale(), (Vec2{1, 1}));
    }
};

// A counter in the middle of a fade does not count as showing, since its alpha must be exactly 1.
bool countersShow() {
    return game.moneyText.alpha() == 1 && game.scoreText.alpha() == 1;
}

TEST_F(Hud, HoldingTheZoomShowsTheWholeFieldUntilTheFingerLiftsAnywhere) {
    // Scrolls away from the middle first, so that the centred view at the end is the work of the
    // zoom and not just the starting position.
    play.drag({700, 400}, {400, 300});
    ASSERT_NE(onScreen(mapCentre), screenCentre);

    play.press(zoomButtonSpot);
    play.wait(1300ms);
    const Bounds field = rectangle(mapCentre, {fieldSize, fieldSize}).in(game.groundGroup).contentBounds();
    // The square field is drawn 1110 wide and 750 high, so the zoom scales the two directions
    // differently.
    EXPECT_THAT((Vec2{field.left, field.top}), IsAt({18, -105}));
    EXPECT_THAT((Vec2{field.right, field.bottom}), IsAt({1128, 645}));
    EXPECT_FALSE(shows("scorePlinth.png") || shows("startAttackButton.png") || countersShow());

    // The finger leaves the button before it lifts, and the lift must still end the zoom.
    play.move({900, 200});
    play.release();
    play.wait(400ms);
    for (Object layer : game.scrollView.content().children()) {
        EXPECT_EQ(layer.position(), Vec2{});
        EXPECT_EQ(layer.scale(), (Vec2{1, 1}));
    }
    EXPECT_EQ(onScreen(mapCentre), screenCentre);
    EXPECT_TRUE(shows("scorePlinth.png") && shows("startAttackButton.png") && countersShow());
}

// The same hold is made in a fight and in a pause, because what the zoom hid must come back
// according to the mode. In a pause the planning tools stay hidden, although the plinth, the
// attack button and the counters return.
TEST_F(Hud, LettingGoOfTheZoomBringsBackOnlyWhatTheModeOffers) {
    placeSoldier(openGround);
    fightAlone();
    holdZoomAndLetGo();
    EXPECT_TRUE(shows("pauseButton.png"));
    EXPECT_EQ(game.zombiesLeftToKillText.alpha(), 1);
    EXPECT_FALSE(shows("scorePlinth.png") || shows("startAttackButton.png") || countersShow());

    pause();
    holdZoomAndLetGo();
    EXPECT_TRUE(shows("scorePlinth.png") && shows("startAttackButton.png") && countersShow());
    EXPECT_EQ(game.planningToolGroup.alpha(), 0);
}

TEST_F(Hud, AfterACancelledZoomTheNextTouchAnywhereRestoresTheView) {
    play.press(zoomButtonSpot);
    play.wait(1300ms);
    // The touch is cancelled instead of released, so the tap that follows has to undo the zoom.
    play.cancel();
    play.tap({700, 200});
    play.wait(400ms);
    EXPECT_EQ(game.groundGroup.scale(), (Vec2{1, 1}));
}

TEST_F(Hud, TheStatsButtonGoesFromFiguresToRangesToNothing) {
    const Unit& ready = placeSoldier(mapCentre + Vec2{250, 0});
    Unit& outOfAmmo = placeSoldier(openGround);
    Unit& asleep = placeSoldier(openGround);
    outOfAmmo.ammoCount = 0;
    asleep.isResting = true;

    for (const auto& [figures, ranges] : {std::pair{true, false}, {false, true}, {false, false}}) {
        tapImage("statsDisplayButton.png");
        // Also gives the fatigue icon of the round before time to vanish, or it would be mistaken
        // for a new one.
        play.wait(4100ms);
        showFatigue(ready);
        EXPECT_EQ(shows("statDisplayIconFatigue.png"), figures);
        // Out of sight, the area keeps the alpha called touchable. That of the resting soldier
        // keeps it even while the ranges are shown.
        EXPECT_EQ(ready.attackArea.alpha(), ranges ? 0.1 : touchable);
        EXPECT_EQ(asleep.attackArea.alpha(), touchable);
    }
    EXPECT_EQ(ready.attackArea.tint(), green);
    EXPECT_EQ(outOfAmmo.attackArea.tint(), red);
}

// The money and the zombie count are updated too, but must not reappear behind the card.
TEST_F(Hud, UnderASoldiersCardOnlyTheScoreIsRedrawnInSight) {
    unitInformationPanel(placeSoldier(openGround));
    updateTheScoreDisplay();
    updateTheMoneyDisplay();
    updateTheZombiesLeftToKillDisplay(green);
    EXPECT_EQ(game.scoreText.alpha(), 1);
    EXPECT_EQ(game.moneyText.alpha(), 0);
    EXPECT_EQ(game.zombiesLeftToKillText.alpha(), 0);
}

TEST_F(Hud, TheCounterOfZombiesLeftNeverFallsBelowNone) {
    game.totalZombies = 10;
    // With 11 of 10 killed the difference is -1, and "0 " is shown. Both functions write this
    // text, so both are tried.
    for (const auto& [killed, shown] : {std::pair{9, "1 "}, {10, "0 "}, {11, "0 "}, {13, "0 "}}) {
        game.zombiesKilled = killed;
        updateZombieDisplay();
        EXPECT_EQ(game.zombiesLeftToKillText.words(), shown) << killed << " killed";
        updateTheZombiesLeftToKillDisplay(red);
        EXPECT_EQ(game.zombiesLeftToKillText.words(), shown) << killed << " killed";
    }
}

TEST_F(Hud, OnlyTheEdgesThatTheWaveComesFromHaveArrows) {
    // Adds the bottom to the right edge, from which this level's wave already comes.
    game.attackFromBottom = true;
    attackDirectionArrows();
    std::vector<Vec2> shown;
    for (Object arrow : game.attackDirectionArrow) {
        // The arrows of the other edges exist as well, with an alpha of 0.
        if (arrow.alpha() > 0) shown.push_back(arrow.position());
    }
    EXPECT_THAT(shown, testing::ElementsAre(Vec2{936, 320}, Vec2{568, 490}));
}

} // namespace
} // namespace standto
