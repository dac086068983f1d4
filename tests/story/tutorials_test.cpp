/*
 * Plays the tutorial lessons and the help screen through taps alone, as a player would, and checks
 * that the controls beneath them stay dead in the meantime. The lessons come in a fixed order: the
 * first on accepting the offer, the second when a soldier is tapped after the planning time is up,
 * the third at the first pause. Help can be opened in planning or in pause, and has to give back
 * the state it found.
 */
#include "flow/flow_test.h"
#include "state/battlefield.h"
#include "state/panels.h"

namespace standto {
namespace {

using namespace testing;

constexpr Vec2 statsSpot{64, 484};
constexpr Vec2 musterSpot{64, 408};
constexpr Vec2 potionSpot{70, 160};
constexpr Vec2 exchangeSpot{screenCentre.x - 240, 62};

// Boxes that only share an edge do not count as overlapping, so a message may lie right against
// the highlight.
bool overlap(Bounds a, Bounds b) {
    return a.left < b.right && b.left < a.right && a.top < b.bottom && b.top < a.bottom;
}

class Tutorials : public FlowTest {
protected:
    void accept() {
        openMenu();
        startNewGame();
        // The offer takes a moment to come up, and its box cannot be tapped before that.
        play.wait(2500ms);
        tapImage("yesBox.png");
    }

    // Taps a lesson to its end, on top of live controls, and gives its messages.
    std::vector<std::string> tapThrough() {
        std::vector<std::string> messages;
        // The limit ends the loop if a lesson never finishes; the longest one expected here has 15
        // messages.
        while (messages.size() < 20) {
            // The taps land on two real controls by turns. One that got through would open a panel
            // or start the battle, and the checks after the loop or in the caller would notice.
            play.tap(messages.size() % 2 ? settingsSpot : battleButtonSpot);
            // Each message is read after a tap, so a text already on show before the first tap is
            // not in the list. The tap after the last message ends the lesson.
            if (!game.tutorialText.exists()) break;
            messages.push_back(game.tutorialText.words());
            const Bounds message = game.tutorialText.contentBounds();
            EXPECT_TRUE(liesWithin(message)) << messages.back();
            EXPECT_FALSE(overlap(message, game.hiLightBox.contentBounds())) << messages.back();
            EXPECT_FALSE(overlap(message, shownImage("fakeInfoPanel.png").contentBounds()))
                << messages.back();
            play.wait(250ms);
        }
        EXPECT_FALSE(game.hiLightBox.exists());
        EXPECT_FALSE(inspect::focus().exists());
        EXPECT_THAT(game.openPanels, IsEmpty());
        return messages;
    }

    // Tools are dropped at field positions, so the point on the screen has to be converted first.
    void dropOnScreen(Vec2 tool, Vec2 screenPoint) { dropTool(tool, onField(screenPoint)); }
};

TEST_F(Tutorials, TakeANewPlayerFromTheOfferThroughHisFirstPause) {
    accept();
    EXPECT_THAT(tapThrough(), AllOf(SizeIs(12), Contains("First time playing, huh?")));

    // He does as he was shown, and no other control answers.
    for (double y : {180, 250, 320, 390, 460}) dropOnScreen(newUnitSpot, {contentWidth - 460, y});
    dropOnScreen(newBarricadeSpot, {contentWidth - 310, 250});
    EXPECT_EQ(game.unit.count(), 5);
    EXPECT_EQ(game.barricade.count(), 1);
    for (Vec2 control : {settingsSpot, helpSpot, exchangeSpot, potionSpot, statsSpot, battleButtonSpot}) {
        play.tap(control);
    }
    play.press(zoomButtonSpot);
    // Checked while the button is still held, because letting go could undo a zoom and hide it.
    EXPECT_FALSE(game.isZoomedOut);
    play.release();
    EXPECT_THAT(game.openPanels, IsEmpty());
    EXPECT_EQ(game.statsDisplayFlag, StatsDisplay::off);
    EXPECT_EQ(game.playSession, PlaySession::planningStageTutorial);

    play.wait(25100ms);
    EXPECT_TRUE(shows("Work will be TIRING your men."));
    play.wait(5000ms);
    EXPECT_TRUE(shows("'TAP' on ANY one of your men."));
    // The count is taken before a further 10 seconds and the whole second lesson, and must be the
    // same after both: the planning clock stands still from this message on.
    const int ticks = game.planningStageLoopTickCounter;
    EXPECT_GE(ticks, 11);
    play.wait(10s);

    play.tap(onScreen(game.unit[1].position()));
    EXPECT_TRUE(shows("fakeInfoPanel.png"));
    EXPECT_THAT(tapThrough(), SizeIs(15));
    EXPECT_EQ(game.playSession, PlaySession::planning);
    EXPECT_EQ(game.planningStageLoopTickCounter, ticks);
    EXPECT_EQ(shownImage("startAttackButton.png"), game.startAttackButton);
    play.wait(3000ms);
    // The clock takes up again where it stopped, with one more tick after 3 seconds.
    EXPECT_EQ(game.planningStageLoopTickCounter, ticks + 1);
    play.tap(statsSpot);
    EXPECT_EQ(game.statsDisplayFlag, StatsDisplay::stats);

    fightAlone();
    pause();
    EXPECT_TRUE(shows("This is PAUSE MODE...Tap the screen."));
    const auto pauseMessages = tapThrough();
    // The size is settled first, since the lines below read messages by number.
    ASSERT_THAT(pauseMessages, SizeIs(12));
    EXPECT_EQ(pauseMessages[9], pauseMessages[8]);
    EXPECT_EQ(pauseMessages[11], "That's it, tutorial done! UN-PAUSE to fight that first wave!!");

    fight();
    // The third lesson belongs to the first pause only; a second pause brings no text.
    pause();
    EXPECT_FALSE(game.tutorialText.exists());
}

TEST_F(Tutorials, ARealCardThatIsOpenWhenTheTimeIsUpMakesWayForTheLesson) {
    accept();
    tapThrough();
    dropOnScreen(newUnitSpot, {700, 320});
    // This opens the soldier's real card, which is still up when the waiting time of 25.1 + 5
    // seconds has passed.
    play.tap(onScreen(game.unit[1].position()));
    play.wait(30100ms);
    play.tap(screenCentre);
    // The proof lies in the helper, which expects no open panels at the end; a card left behind
    // would fail there.
    tapThrough();
    fight();
}

TEST_F(Tutorials, AreAllSkippedByAPlayerWhoSaysNo) {
    planLevel();
    placeSoldier({1700, 1500});
    fightAlone();
    pause();
    EXPECT_FALSE(game.tutorialText.exists());
}

using Help = FlowTest;

TEST_F(Help, ExplainsEachControlInOneBoxThatHoldsItsWords) {
    const std::pair<Vec2, const char*> topics[] = {
        {healthUpSpot, "WOUNDED"},    {fixUpSpot, "DAMAGED"},          {freshAmmoSpot, "LOW ON AMMO"},
        {newUnitSpot, "NEW SOLDIER"}, {newBarricadeSpot, "BARRICADE"}, {{1072, 576}, "START THE ATTACK"},
        {musterSpot, "ROLL CALL"},    {statsSpot, "FIGURES"},          {{956, 64}, "KILL"},
        {{168, 64}, "Your SCORE"},    {{553, 64}, "Your MONEY"},       {potionSpot, "POTIONS"},
    };
    planLevel(2);
    play.tap(helpSpot);
    const auto expectBox = [this](Vec2 spot, const char* words) {
        SCOPED_TRACE(words);
        play.tap(spot);
        const Object explanation = shownText(words);
        // The group must hold just the box and its words, the box first. If the last topic were
        // not cleared away, there would be more than two.
        const std::vector<Object> shown = explanation.parent().children();
        ASSERT_THAT(shown, SizeIs(2));
        EXPECT_TRUE(liesWithin(explanation.contentBounds(), shown.front().contentBounds()));
    };
    // Each tap goes straight from one topic to the next without closing the box in between.
    for (const auto& [spot, words] : topics) expectBox(spot, words);

    // The middle of the screen lies under the open box, so the first tap there only closes it. The
    // second reaches the field and explains the tile.
    play.tap(screenCentre);
    EXPECT_FALSE(shows("POTIONS") || shows("RED TILE")) << "a tap on the box only closes it";
    expectBox(screenCentre, "RED TILE");
    // Two of the topics are the attack button and the figures, and neither may have done its usual
    // work when tapped.
    EXPECT_EQ(game.playSession, PlaySession::planning);
    EXPECT_EQ(game.statsDisplayFlag, StatsDisplay::off);
}

TEST_F(Help, HoldsTheGameStillAndHandsBackWhatItFound) {
    planLevel(2);
    const Unit& soldier = placeSoldier(onField({250, 400}));
    const Barricade& barricade = placeBarricade(onField({850, 400}));
    // Tries a tap, a drag, the zoom and ten seconds of waiting while help is open, then closes it
    // with the same button that opened it.
    const auto visitHelp = [&] {
        play.tap(helpSpot);
        play.tap(onScreen(soldier.position()));
        play.drag(onScreen(soldier.position()), {250, 250});
        play.press(zoomButtonSpot);
        play.wait(10s);
        EXPECT_FALSE(game.isZoomedOut || soldier.isMoving);
        play.release();
        play.tap(helpSpot);
        EXPECT_THAT(game.openPanels, IsEmpty());
        EXPECT_TRUE(shows("healthUp.png") && shows("zoomButton.png"));
        EXPECT_EQ(soldier.selectedUnit.alpha(), touchable);
    };

    visitHelp();
    // Ten seconds of help have added no tick, and the first one comes within 1.1 seconds of
    // closing it.
    EXPECT_EQ(game.planningStageLoopTickCounter, 0);
    play.wait(1100ms);
    EXPECT_EQ(game.planningStageLoopTickCounter, 1);
    EXPECT_EQ(barricade.handle().alpha(), touchable);
    EXPECT_EQ(game.planningToolGroup.alpha(), 1);

    fightAlone();
    pause();
    // In pause the barricade handles and the planning tools are hidden, and closing help must
    // leave them so instead of showing them as in planning.
    visitHelp();
    EXPECT_EQ(barricade.handle().alpha(), 0);
    EXPECT_EQ(game.planningToolGroup.alpha(), 0);
    fight();
}

} // namespace
} // namespace standto
