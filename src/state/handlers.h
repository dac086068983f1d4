// Every call that goes up the house: what a lower floor attaches or calls and a higher one defines.
#pragma once

#include "platform/sensor.h"
#include "state/records.h"

namespace standto {

// A picture of the HUD that the player drags onto the field.
struct DragTool {
    Object picture;
    Vec2 home;
};

// battle/
void zombieCollision(Zombie& zombie, const Contact& contact);
void unitIdentifyNewTargets(Unit& unit, const Contact& contact);
void unitJump(Unit& unit, const Contact& contact);
void haltUnit(Unit& unit);

// orders/
bool moveUnit(Unit& unit, const Touch& touch);
bool moveBarricade(Barricade& barricade, const Touch& touch);
void unitInformationPanel(Unit& unit);
void playerTargetZombie(Zombie& zombie);
bool dragHealthUp(const DragTool& tool, const Touch& touch);
bool dragFixUp(const DragTool& tool, const Touch& touch);
bool dragFreshAmmo(const DragTool& tool, const Touch& touch);
bool dragNewUnit(const DragTool& tool, const Touch& touch);
bool dragNewBarricade(const DragTool& tool, const Touch& touch);
bool inGameEmergencyRepair(const DragTool& tool, const Touch& touch);
void settingsPanel(Vec2 tap);
void healthPotionPanel();
void fatiguePotionPanel();
void moneyToScore();
void scoreToMoney();
void rollCall();
void musterTheTroops();
void playGame();
void pauseGame(Vec2 tap);

// flow/
void saveGame();
void autoSaveGame();
bool anySaveExists();
bool loadGame(); // false, with nothing changed, if no save can be read
void purge();
void failSafeFunction();
void scoringScreen();

// story/
void lostBuildingDestroyed();
void lostLastManDown();
void pauseTutorial();
void tutorialMode(Vec2 tap);

} // namespace standto
