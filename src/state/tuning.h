// The numbers that balance the game and stay the same from level to level.
#pragma once

#include <array>

#include "platform/clock.h"
#include "platform/geometry.h"

namespace standto {

inline constexpr const char* versionNumber = "V1.1";
inline constexpr int lastLevel = 30;

// Money and score.
inline constexpr int startingMoney = 3000;
inline constexpr int unitCost = 500;
inline constexpr int barricadeCost = 500;
inline constexpr int healthUpCost = 100;
inline constexpr int freshAmmoCost = 100;
inline constexpr int startingSupplyOfAmmo = 100; // clips
inline constexpr int startingPotionPrice = 2000;
inline constexpr int fatiguePotionSellPrice = 1000;
inline constexpr int healthPotionSellPrice = 1000;
inline constexpr int defenceTileScore = 7;
inline constexpr int zombieKillScore = 25;

// Soldiers.
inline constexpr int maximumUnits = 20;
inline constexpr int maximumSkill = 5;
inline constexpr int maximumStars = 4;
inline constexpr int unitStartingHealth = 100;
inline constexpr int unitStartingAmmo = 30;
inline constexpr int fatiguePerShot = 5;
inline constexpr int meleeFatigue = 12;
inline constexpr int restRecoveryBase = 0;
inline constexpr int experiencePerHit = 5;
inline constexpr int hitThreshold = 100;

// Zombies.
inline constexpr int fatZombieBaseHealth = 300;
inline constexpr int leaperBaseHealth = 60;
inline constexpr int normalZombieMeleeDamage = 33;
inline constexpr int leaperMeleeDamage = 200;
inline constexpr int fatZombieMeleeDamage = 250;
inline constexpr int maximumZombiesAlive = 60;
inline constexpr int firstFatZombieLevel = 13;
inline constexpr int firstLeaperLevel = 19;

// Structures.
inline constexpr std::array barricadeMaxHealth{500, 1000, 1500, 2000, 3000}; // by level
inline constexpr int topBarricadeLevel = 4;
inline constexpr int enemyGoalMaxHealth = 1000;

// The field, in battlefield units.
inline constexpr int fieldSize = 3000;
inline constexpr double mapCentreX = 1500;
inline constexpr double mapCentreY = 1500;
inline constexpr Vec2 mapCentre{mapCentreX, mapCentreY};

inline constexpr Millis battleTickInterval = 1500ms;

// What is dragged is drawn this far above the finger, where it can be seen.
inline constexpr double dragOffsetY = 60;

} // namespace standto
