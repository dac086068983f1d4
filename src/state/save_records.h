// What a save holds. New entities are made from the same records as loaded ones.
#pragma once

#include <optional>
#include <string>

#include "state/records.h"
#include "state/tuning.h"

namespace standto {

// Progress that belongs to the whole game and not to any one entity.
struct SaveGameHeader {
    int level = 1;
    int score = 0;
    int money = 0;
    int planningStageLoopTickCounter = 0;
    int totalZombies = 0;
    bool planningStageTutorialDone = true;
    bool pauseTutorialDone = false;
    int fatiguePotions = 0;
    int healthPotions = 0;
    bool attackFromTop = false;
    bool attackFromRight = false;
    bool attackFromBottom = false;
    bool attackFromLeft = false;
    int maximumSupplyOfAmmo = 0;
};

// A new building starts at full health, unlike the walls below, whose health must be filled in.
struct GoalSaveRecord {
    Vec2 position{};
    int health = enemyGoalMaxHealth;
    int isBeingWorkedOnBy = 0;
};

struct DebrisSaveRecord {
    Vec2 position{};
};

// The position stands apart because a Unit reads it from its sprite, while the profile can be
// copied whole.
struct UnitSaveRecord {
    Vec2 position{};
    UnitProfile profile{};
};

struct BarricadeSaveRecord {
    Vec2 position{};
    int level = 0;
    int health = 0;
    bool isDead = false;
    int isBeingWorkedOnBy = 0;
    // Empty means that no drag has yet settled the question, which is not the same as false.
    std::optional<bool> occupied{};
};

struct ObstacleSaveRecord {
    Vec2 position{};
    // Obstacle has no field for its scale, so the record has to carry it.
    double myScale = 1;
    std::string mySprite{};
    std::string myIcon{};
    int level = 1;
    int health = 0;
    bool isDead = false;
};

} // namespace standto
