// Everything that stands on the battlefield, as plain records that own their display objects.
#pragma once

#include <array>
#include <optional>
#include <string>
#include <vector>

#include "platform/display.h"
#include "platform/timer.h"
#include "state/entity_list.h"
#include "state/words.h"

namespace standto {

struct Unit;
struct Zombie;
struct Barricade;
struct Obstacle;

using UnitRef = Ref<Unit>;
using ZombieRef = Ref<Zombie>;

// A soldier or a zombie.
struct Figure : Numbered {
    Object sprite;
    Object shadow;
    Object icon; // stands for it in the plan view
    Action currentAction = Action::wait;
    double speed = 0; // battlefield units per ms

    Object object() const { return sprite; }
    Vec2 position() const { return sprite.position(); }
};

// What a save keeps of a soldier, besides his number and his place.
struct UnitProfile {
    std::string firstName;
    std::string lastName;
    std::string age;
    std::string portrait;

    int fireLevel = 1;
    int meleeLevel = 1;
    int healthLevel = 1;
    int fixLevel = 1;
    int levelStars = 0;
    int experience = 0;
    UnitClass unitClass = UnitClass::noob;

    // These three may stray outside 0 to 100 until his bars are next drawn.
    int health = 0;
    int fatigue = 0;
    int ammoCount = 0;

    Facing facing = Facing::right;
    bool isDead = false;
    bool isResting = false;
    bool isNappingInABed = false;
    bool isSharpShooter = false;
    bool isWorking = false;

    // 0 for none. A number may outlive its structure.
    int workingOnBarricadeID = 0;
    int workingOnObstacleID = 0;
    int workingOnEnemyGoalID = 0;

    friend bool operator==(const UnitProfile&, const UnitProfile&) = default;
};

struct Unit : Figure, UnitProfile {
    bool isMoving = false;
    bool isHeadingForANap = false;
    bool isMustered = false;
    bool isReloading = false;
    bool isInMelee = false;
    ZombieRef isInMeleeWith;
    std::vector<ZombieRef> inMyAttackArea;
    Timer fireTimer;

    bool healthWarningDone = false;
    bool ammoWarningDone = false;
    bool fatigueWarningDone = false;

    Object attackArea;
    Object meleeRange;
    Object selectedUnit; // the move cursor: on him, or on the end of his walk
    Object info;         // a tap here opens his card
    Object debug;        // carries the sensor just ahead of him
    Object sharpShooterIcon;
    std::array<Object, 4> levelPips;
    Object healthBar;
    Object ammoBar;
    Object fatigueBar;
};

struct Zombie : Figure {
    ObjType objType = ObjType::normalZombie;
    int health = 0;
    int meleeDamageFromZombie = 0;
    Facing facing = Facing::right;
    Vec2 origin;        // where it came in, and where it retreats to
    int goalChoice = 1; // the building that it makes for

    bool isHalted = false;
    UnitRef isInMeleeWith;
    Ref<Barricade> myBarricadeTarget;
    Ref<Obstacle> myObstacleTarget;
    Timer meleeTimer;

    Object sharpShooterDetector;
};

// Something that zombies damage and soldiers repair.
struct Structure : Numbered {
    ObjType objType = ObjType::barricade;
    int health = 0;
    int maxHealth = 0;
    int isBeingWorkedOnBy = 0; // the latest of its workers, 0 for none

    Vec2 place;
    Object footprint; // a barricade's drag handle, an obstacle's square, a building's floor tile
    Object icon;      // stands for it in the plan view

    Object object() const { return footprint; }
    Vec2 position() const { return place; }
    bool isDamaged() const { return health < maxHealth; }
    double soundness() const { return static_cast<double>(health) / maxHealth; }
};

// A structure that stops zombies and that soldiers hop over.
struct Wall : Structure {
    int level = 0;
    bool isDead = false;
    Object sprite;
};

struct Barricade : Wall {
    std::optional<bool> occupied; // whether its last drag ended over taken ground

    Object handle() const { return footprint; }
};

struct Obstacle : Wall {
    std::string mySprite;
    std::string myIcon;
};

// Building 1 is the farmhouse; 2 and 3 are the wells.
struct EnemyGoal : Structure {
    Object hotSpot;
    Object building;
    Object roof;
};

struct DefenceTile : Numbered {
    bool isDead = false;
    Object tile;
    Object hotSpot;

    Vec2 position() const { return tile.position(); }
};

struct DamagedBuildingDebris : Numbered {
    Object decal;

    Vec2 position() const { return decal.position(); }
};

struct PickUp : Numbered {
    PickUpKind id = PickUpKind::cashPickup;
    bool isCollected = false;
    Object picture;

    Object object() const { return picture; }
    Vec2 position() const { return picture.position(); }
};

struct SleepingBed {
    Object square;
    bool occupied = false;
};

} // namespace standto
