// The one state that the whole game works on.
#pragma once

#include <array>
#include <functional>
#include <vector>

#include "platform/audio.h"
#include "platform/scroll_view.h"
#include "platform/sprite.h"
#include "platform/timer.h"
#include "platform/tween.h"
#include "state/effect_list.h"
#include "state/records.h"
#include "state/save_records.h"
#include "state/tuning.h"

namespace standto {

enum class Panel {
    soldierCard,
    unitUpgrade,
    barricadeUpgrade,
    settings,
    healthPotions,
    fatiguePotions,
    help,
    hint,
    tutorialOffer,
};

struct OpenPanel {
    Panel panel;
    Object objects;
    std::function<void()> onClose;
};

// The two tweens of one 30-second countdown of the planning stage.
struct Countdown {
    Tween bar;
    Tween arrow;
};

struct GameState {
    // Modes.
    PlaySession playSession = PlaySession::newGame;
    StatsDisplay statsDisplayFlag = StatsDisplay::off;
    bool debugMode = false;
    bool isZoomedOut = false;
    bool tutorialWanted = true;
    bool pauseTutorialDone = false;
    bool planningStageTutorialDone = false;
    bool attackWaitsForTutorial = false; // a countdown ran out during the guided tutorial

    // The campaign.
    int level = 1;
    int money = startingMoney;
    int score = 0;
    int maximumSupplyOfAmmo = startingSupplyOfAmmo;
    int fatiguePotions = 0;
    int healthPotions = 0;
    int fatiguePotionPrice = startingPotionPrice;
    int healthPotionPrice = startingPotionPrice;
    std::vector<PerformanceGrade> playerPerformanceData;
    SaveGameHeader loadedHeader; // of the save last chosen; its wave outranks the level table's

    // The level. A chance is the N of a 1-in-N roll.
    TimeOfDay timeOfDay = TimeOfDay::day;
    int timeOfDayFatigue = 0;
    int bedRestBonus = 5;
    int pickUpChance = 15;
    PickUpKind favouredPickUp = PickUpKind::healthPickup;
    int totalexperiencePointsThisLevel = 0;
    int stillLivingUnits = 0;

    // The wave.
    int totalZombies = 0;
    int zombiesKilled = 0;
    int zombiesPerTick = 0;
    int zombieSpawnRate = 1;
    int normalZombieHealth = 55;
    bool fatZombiesWillBeSpawned = false;
    int fatZombieChanceOfSpawning = 0;
    bool leaperZombiesWillBeSpawned = false;
    int leaperZombieChanceOfSpawning = 0;
    bool attackFromRight = false;
    bool attackFromLeft = false;
    bool attackFromTop = false;
    bool attackFromBottom = false;
    bool recentSplashDamageAffectHappened = false;

    // The loops.
    Millis gameLoopInterval = battleTickInterval;
    Timer gameLoopTimer;
    Timer planningStageLoopTimer;
    Timer demoLoopTimer;
    Timer failSafeTimer;
    int currentTick = 0;
    int tickMarker = 0;       // place in the spawn cycle; zombies come when it is 0
    int loopCycleCounter = 0; // 1 to 6 in an attack; 1 (work) or 2 (rest) in the planning stage
    int planningStageLoopTickCounter = 0;
    Object levelOwner; // owns the timers that must not outlive the level

    // The planning stage's countdowns.
    Object warningBar;
    Object warningBarArrow;
    Countdown sleepingCountdown;
    bool warningBarInTransit = false;
    bool timeOutWarningBarInTransit = false;

    // Entities.
    EntityList<Unit> unit;
    EntityList<Zombie> zombie;
    EntityList<Barricade> barricade;
    EntityList<Obstacle> obstacle;
    EntityList<EnemyGoal> enemyGoal;
    EntityList<DefenceTile> defenceTile;
    EntityList<DamagedBuildingDebris> damagedBuildingDebris;
    EntityList<PickUp> pickUp;
    std::array<SleepingBed, 8> sleepingBeds;

    // Effects, all of which the teardown removes.
    EffectList deadUnit;
    EffectList leaperJumpSprite;
    EffectList bloodSplat;
    EffectList bloodBall;
    EffectList debris;
    EffectList damageHole;
    EffectList largeGunSmoke;
    EffectList smallGunSmokes;
    EffectList dust;
    EffectList muzzleFX;
    EffectList temporaryInfoItems; // also swept by every sixth battle tick
    EffectList flourishes;         // messages, coins and rings

    // The battlefield's layers, bottom to top.
    Object backScreenForTablets;
    ScrollView scrollView;
    Object groundGroup;
    Object pauseOverlayGroup;
    Object spriteGroup;
    Object structureIconGroup;
    Object unitIconGroup;
    Object jumpingUnitGroup;
    Object airFXGroup;
    Object lightingGroup;
    Object unitInfoBarGroup;
    Object alertGroup;
    Object infoGroup;
    Object timeOfDayTint;
    Object nightLightFX;

    // The screen's layers, and the HUD.
    Object planningToolGroup;
    Object hudGroup;
    Object gameButtonGroup;
    Object startAttackButton;
    Object pauseButton;
    Object zoomButton;
    Object zoomHotSpot;
    Object musterButton;
    bool beenUsedAlreadyForRollCall = false;
    Object statsDisplayButton;
    Object emergencyRepairButton;
    Object healthPotionIcon;
    Object fatiguePotionIcon;
    std::array<Object, 4> attackDirectionArrow; // by edge
    Object zombiesLeftToKillText;
    Object moneyText;
    Object scoreText;
    Object creditsText;
    Object tutorialText;
    Object hiLightBox;
    std::vector<OpenPanel> openPanels;
    Vec2 grabOffset; // from what is being dragged on the field to the finger, as it was when picked up

    // The soldier's card, while it is open.
    Object panel;
    UnitRef cardUnit;
    Object cardStars;
    Tween cardPulse;

    // Image sheets.
    ImageSheet obstacleSheet;
    ImageSheet barricadeSheet;
    ImageSheet britSheet;
    ImageSheet britDieSheet;
    ImageSheet normalZombieSheet;
    ImageSheet fatZombieSheet;
    ImageSheet leaperZombieSheet;

    // The sounds that stay loaded, and the three channels that always loop.
    audio::Sound battleSound;
    audio::Sound ambientMusic1;
    audio::Sound ambientDay;
    audio::Sound ambientDusk;
    audio::Sound ambientNight;
    audio::Sound ambientDawn;
    audio::Sound introAmbient;
    audio::Sound loseMusic;
    audio::Sound lastManStandingMusic;
    audio::Channel musicChannel = audio::noChannel;
    audio::Channel ambientChannel = audio::noChannel;
    audio::Channel introAmbientChannel = audio::noChannel;
};

extern GameState game;

// Starts the state afresh on a newly opened platform: layers, view, sheets, sounds and beds.
void setUpGameState();

inline bool inSession(PlaySession session) {
    return game.playSession == session;
}

inline bool attacksFrom(Edge edge) {
    return std::array{game.attackFromRight, game.attackFromLeft, game.attackFromTop,
                      game.attackFromBottom}[indexOf(edge)];
}

// It stands for as long as a game or the demo runs.
inline EnemyGoal& farmhouse() {
    return game.enemyGoal[1];
}

} // namespace standto
