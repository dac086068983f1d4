/*
 * Sets off the effects of the battlefield on a quiet field and looks at what they draw, play and
 * leave behind. Two tests compare counts of everything live before and after, which catches a
 * forgotten object, tween, timer, body or sound. The others follow positions, colours and sound
 * channels while time is moved on by hand. State changed directly, such as a building's health,
 * shows only once the matching update function is called.
 */
#include "state/effects.h"

#include "battle/pickups.h"
#include "state/battlefield.h"
#include "state/buildings.h"
#include "state/counters.h"
#include "state/feedback.h"
#include "state/field_test.h"
#include "state/gun_smoke.h"
#include "state/health_bars.h"
#include "state/soldiers.h"
#include "state/sounds.h"
#include "state/stats_display.h"
#include "state/walls.h"
#include "state/zombies.h"

namespace standto {
namespace {

using Effects = FieldTest;

TEST_F(Effects, EveryEffectClearsUpAfterItself) {
    const Unit& unit = placeSoldier(openGround);
    // The fatigue icon is drawn only while the figures are switched on, so without this
    // showFatigue would have nothing to clear up.
    game.statsDisplayFlag = StatsDisplay::stats;
    play.wait(5000ms);
    // Counted once the soldier is in place and has had 5 s to settle, so that he is part of both
    // counts.
    const inspect::Live before = inspect::live();

    for (auto effect : {impactFX, impactJumpFX, buildDustFX, bulletMissFX, buttonPressFX}) effect(mapCentre);
    blackSmoke(mapCentre, 20);
    smokeCircle(mapCentre, green);
    debrisShower(mapCentre, ObjType::enemyGoal, Size::large);
    bloodBalls(mapCentre, Blood::human, Size::large);
    bloodSplatter(mapCentre, Blood::zombie, Size::small);
    gunSmokeFX(unit);
    showFatigue(unit);
    wallHitFX(game.obstacle[1]);
    updateWallHealthBar(game.obstacle[1]);
    updateEnemyGoalHealthBarTextWarning(farmhouse(), 6000ms);
    genericTextWarning("Stand to!");
    moneySpendAlert(500, mapCentre);
    flingCoin();
    zombieCountWarning();
    updateZombieDisplay();
    displayCurrentLevel();

    // This has to outlast the longest of the effects above. One that runs longer would be counted
    // as left behind.
    play.wait(15000ms);
    EXPECT_EQ(inspect::live(), before);
}

TEST_F(Effects, WhateverIsRemovedLeavesNothingBehind) {
    const inspect::Live before = inspect::live();
    UnitSaveRecord veteran = newRecruit(openGround);
    veteran.profile.levelStars = 4;
    makeUnit(1, veteran);
    for (ObjType kind : {ObjType::normalZombie, ObjType::fatZombie, ObjType::leaperZombie}) {
        makeZombie(Edge::left, kind);
    }
    // The jiggles are still fresh when the objects are removed, so the removal must deal with
    // movements under way as well as with the objects.
    jiggle(placeBarricade({500, 500}));
    jiggle(makeObstacle(30, {.position = {700, 500}}));
    jiggle(makeEnemyGoal(2));
    makePickup(PickUpKind::cashPickup, {900, 500});
    makeDamagedBuildingDebris(2, {900, 700});
    makeDeadUnit({900, 900});
    play.wait(100ms);

    removeUnit(1);
    // The second 3 names a zombie that is already gone, and removing it must do nothing.
    for (int number : {1, 2, 3, 3}) removeZombie(number);
    removeBarricade(1);
    removeObstacle(30);
    removeEnemyGoal(2);
    removePickUp(1);
    removeDamagedBuildingDebris(2);
    game.deadUnit.removeAll();
    EXPECT_EQ(inspect::live(), before);
}

TEST_F(Effects, TheNightGlowOfAShotFallsAheadAlongTheLineOfFire) {
    game.timeOfDay = TimeOfDay::night;
    setGameLook();
    Unit& unit = placeSoldier({1200, 1500});
    const Vec2 man = unit.sprite.contentBounds().centre();
    for (int turn = 0; turn < 8; ++turn) {
        unit.facing = Facing(turn);
        const double angle = turn * std::numbers::pi / 4; // clockwise from the right, as the facings go
        // Since y grows downwards, turn 2 has an angle of 90 degrees and the line (0, 1), straight
        // down the screen.
        const Vec2 lineOfFire{std::cos(angle), std::sin(angle)};
        for (int shot = 0; shot < 3; ++shot) {
            gunSmokeFX(unit);
            std::optional<Bounds> light;
            for (const auto& drawn : inspect::images()) {
                // Where glows of earlier shots are still drawn, the last one found is measured.
                if (drawn.name.starts_with("muzzleGlow")) light = drawn.bounds;
            }
            ASSERT_TRUE(light);
            const Vec2 toLight = light->centre() - man;
            // The cosine of the angle between the line of fire and the line from the man to the
            // light. It must exceed cos(π/36), about 0.996, so the light may stray by less than 5
            // degrees, and one behind him gives a negative value.
            const double along = (toLight.x * lineOfFire.x + toLight.y * lineOfFire.y) / length(toLight);
            EXPECT_GT(along, std::cos(std::numbers::pi / 36)) << toWord(unit.facing);
            play.wait(100ms);
        }
    }
}

TEST_F(Effects, TheSmokeOfABurstSpreadsRoundADiamondWithOneGap) {
    const std::size_t before = game.airFXGroup.children().size();
    smokeCircle({0, 0}, green);
    play.wait(1000ms);
    const std::vector<Object> air = game.airFXGroup.children();
    ASSERT_EQ(air.size(), before + 31);

    // Places count from 1 at the top and go clockwise, each 50 units further in x and in y. Place
    // 13 is four steps past the right corner: (400 - 200, 0 + 200) = (200, 200). A full round has
    // 32 places, and the one at (-50, -350) is the gap.
    const std::pair<int, Vec2> targets[] = {{1, {0, -400}}, {9, {400, 0}},   {13, {200, 200}},
                                            {17, {0, 400}}, {25, {-400, 0}}, {31, {-100, -300}}};
    for (const auto& [place, target] : targets) {
        const Object billow = air[before + place - 1];
        // A billow fades at the same pace as it travels: with an alpha of 0.25 it has covered
        // three quarters of its way.
        EXPECT_THAT(billow.position(), IsAt(target * (1 - billow.alpha()))) << place;
    }
}

TEST_F(Effects, JigglesThatOverlapStillEndAtHome) {
    const Vec2 iconHome = farmhouse().icon.position();
    for (int blow = 0; blow < 3; ++blow) {
        // A new jiggle starts 50 ms after the last. If it took the place where it finds the object
        // for its home, the object would end up shifted.
        jiggle(farmhouse());
        jiggle(game.obstacle[1]);
        play.wait(50ms);
    }
    play.wait(1000ms);
    EXPECT_EQ(farmhouse().icon.position(), iconHome);
    EXPECT_EQ(game.obstacle[1].sprite.position(), game.obstacle[1].position());
}

TEST_F(Effects, ABuildingsBarShortensAndTurnsFromGreenToRed) {
    // The colours change just below 600 and just below 300, so each limit is tried from both
    // sides.
    const std::pair<int, Colour> cases[] = {{600, green}, {599, orange}, {300, orange}, {299, red}};
    for (const auto& [health, colour] : cases) {
        farmhouse().health = health;
        updateEnemyGoalHealthBar(farmhouse());
        // The bar is the last thing that the update adds to the group, on top of its black frame.
        // At 600 it is 120 units long.
        const Object bar = game.alertGroup.children().back();
        EXPECT_EQ(bar.tint(), colour) << health;
        EXPECT_DOUBLE_EQ(bar.size().x, health / 5.0);
    }
    // Health below nought must not give a bar of negative length. No bar is added, and the frame
    // is then the last child.
    farmhouse().health = -50;
    updateEnemyGoalHealthBar(farmhouse());
    EXPECT_EQ(game.alertGroup.children().back().tint(), black) << "only the frame";
}

TEST_F(Effects, ACrowdOfSoundsNeverLandsOnTheLoopsAndIsFreedWhenItEnds) {
    const int loaded = inspect::live().sounds;
    // A crowd large enough to compete for channels, while the music must keep its own and the
    // channel of the battle noise stay free.
    for (int shot = 0; shot < 40; ++shot) playAudioFile("rifleShot1.mp3");
    EXPECT_EQ(audio::fileOn(game.musicChannel), "ambientMusic1.mp3");
    EXPECT_FALSE(audio::isPlaying(battleNoiseChannel));

    playAudioFileSpecificVolume("trumpetCall.mp3", 20, 0.3);
    EXPECT_EQ(audio::fileOn(20), "trumpetCall.mp3");
    play.wait(15000ms);
    EXPECT_EQ(audio::volume(20), 0.3);
    // The count is back where it was before the shots, so the sounds that ended have been freed,
    // the trumpet call among them.
    EXPECT_EQ(inspect::live().sounds, loaded);
}

} // namespace
} // namespace standto
