/*
 * Checks what the settings panel holds up, lets through and refuses while a level is planned or an
 * attack is paused. Each test builds its level with planLevel, opens the panel by a tap and reads
 * the outcome from the game state, the screen, the files or the sounds started.
 */
#include "flow/flow_test.h"
#include "state/battlefield.h"
#include "state/panels.h"

namespace standto {
namespace {

using namespace testing;

using Settings = FlowTest;

TEST_F(Settings, HoldThePlanningLoopAndTheSquadForAsLongAsTheyAreOpenAndOpenOnlyOnce) {
    planLevel(2);
    const Unit& soldier = placeSoldier(onField({150, 400}));
    play.tap(settingsSpot);
    play.wait(1000ms);
    // The count taken later must equal this one: neither a second panel nor a soldier's card may
    // appear.
    const int objects = inspect::live().objects;
    play.tap(settingsSpot);
    play.tap(onScreen(soldier.position()));
    EXPECT_EQ(inspect::live().objects, objects);
    play.wait(20s);

    tapExit();
    EXPECT_FALSE(shows("settingsPanel.png"));
    // 900 ms and then 200 more straddle one tick, so closing the panel starts a full 1000 ms.
    play.wait(900ms);
    EXPECT_EQ(game.planningStageLoopTickCounter, 0);
    play.wait(200ms);
    EXPECT_EQ(game.planningStageLoopTickCounter, 1);
    play.tap(onScreen(soldier.position()));
    EXPECT_TRUE(isOpen(Panel::soldierCard));
}

TEST_F(Settings, StayOpenForTheSwitchesAndForALoadWithNoSaveAndQuitWithoutAClick) {
    planLevel(2);
    play.tap(settingsSpot);
    play.tap(loadSetting);
    EXPECT_FALSE(shows("could not be read"));

    play.tap(soundSetting);
    EXPECT_EQ(audio::masterVolume(), 0);
    play.tap(soundSetting);
    EXPECT_EQ(audio::masterVolume(), 0.5);
    play.tap(debugSetting);
    EXPECT_TRUE(game.debugMode);

    // Empties the log, so the list below holds the sounds of the quit alone.
    inspect::takeSoundsStarted();
    play.tap(quitSetting);
    EXPECT_THAT(inspect::takeSoundsStarted(), ElementsAre("ambientMusic1.mp3"));
}

TEST_F(Settings, RefuseToSaveInAPause) {
    planLevel(2);
    placeSoldier({1700, 1500});
    fightAlone();
    pause();
    chooseSetting(saveSetting);

    EXPECT_TRUE(shows("You can't save while being attacked!"));
    EXPECT_FALSE(isOpen(Panel::settings));
    EXPECT_THAT(allFiles(), Not(Contains(Key("saveGameData.json"))));
}

} // namespace
} // namespace standto
