// The answer to "state". Keys are the names of the game's own fields; a reference is its entity's number.
#include <nlohmann/json.hpp>

#include "platform/inspect.h"
#include "playtest.h"
#include "state/game_state.h"

// Keeps a key from drifting away from the field that it is named after.
#define FIELD(record, name) \
    { #name, plain((record).name) }

namespace standto {
namespace {

// An enum goes out as its word, and everything else by its own conversion to Table. The branch
// must be constexpr, so that toWord is not asked for on a number or a string.
template <class Value>
Table plain(const Value& value) {
    if constexpr (std::is_enum_v<Value>) {
        return toWord(value);
    } else {
        return value;
    }
}

// More specialised than the template above, so overload resolution prefers it for every Ref.
template <class Entity>
Table plain(const Ref<Entity>& ref) {
    return ref.number;
}

// Each element goes through plain again, so a list of enums becomes a list of words and a list of
// references a list of numbers. Starting from Table::array() makes an empty vector [] and not
// null.
template <class Value>
Table plain(const std::vector<Value>& values) {
    Table list = Table::array();
    for (const Value& value : values) list.push_back(plain(value));
    return list;
}

// Where both have a key, the value in more wins. The first table is taken by value, so the
// caller's own is left as it was.
Table joined(Table fields, const Table& more) {
    fields.update(more);
    return fields;
}

// A braced list whose elements are all pairs led by a string becomes a JSON object, and FIELD
// yields such pairs. "class" is a C++ keyword and no member can bear it, so that key is written by
// hand. The number and position are missing here because the plain for entity lists adds them.
Table fieldsOf(const Unit& unit) {
    return {FIELD(unit, firstName),
            FIELD(unit, lastName),
            FIELD(unit, age),
            FIELD(unit, portrait),
            {"class", plain(unit.unitClass)},
            FIELD(unit, fireLevel),
            FIELD(unit, meleeLevel),
            FIELD(unit, healthLevel),
            FIELD(unit, fixLevel),
            FIELD(unit, levelStars),
            FIELD(unit, experience),
            FIELD(unit, health),
            FIELD(unit, fatigue),
            FIELD(unit, ammoCount),
            FIELD(unit, speed),
            FIELD(unit, facing),
            FIELD(unit, currentAction),
            {"animation", unit.sprite.sequence()},
            FIELD(unit, isDead),
            FIELD(unit, isMoving),
            FIELD(unit, isResting),
            FIELD(unit, isHeadingForANap),
            FIELD(unit, isNappingInABed),
            FIELD(unit, isMustered),
            FIELD(unit, isSharpShooter),
            FIELD(unit, isReloading),
            FIELD(unit, isInMelee),
            FIELD(unit, isInMeleeWith),
            FIELD(unit, inMyAttackArea),
            FIELD(unit, isWorking),
            FIELD(unit, workingOnBarricadeID),
            FIELD(unit, workingOnObstacleID),
            FIELD(unit, workingOnEnemyGoalID),
            FIELD(unit, healthWarningDone),
            FIELD(unit, ammoWarningDone),
            FIELD(unit, fatigueWarningDone)};
}

Table fieldsOf(const Zombie& zombie) {
    return {FIELD(zombie, objType),
            FIELD(zombie, health),
            FIELD(zombie, speed),
            FIELD(zombie, meleeDamageFromZombie),
            FIELD(zombie, facing),
            FIELD(zombie, currentAction),
            FIELD(zombie, goalChoice),
            FIELD(zombie, isHalted),
            FIELD(zombie, isInMeleeWith),
            FIELD(zombie, myBarricadeTarget),
            FIELD(zombie, myObstacleTarget),
            {"animation", zombie.sprite.sequence()},
            {"xOrig", zombie.origin.x},
            {"yOrig", zombie.origin.y}};
}

// The fields that walls, barricades and obstacles share; their overloads build on this one.
Table fieldsOf(const Structure& structure) {
    return {FIELD(structure, objType), FIELD(structure, health), FIELD(structure, maxHealth),
            FIELD(structure, isBeingWorkedOnBy)};
}

Table fieldsOf(const Wall& wall) {
    // The cast picks the overload for the base. Without it the call would choose this same
    // function and recurse without end.
    return joined(fieldsOf(static_cast<const Structure&>(wall)), {FIELD(wall, level), FIELD(wall, isDead)});
}

// An occupied that holds no value is reported as false, so the key is there for every barricade.
Table fieldsOf(const Barricade& barricade) {
    return joined(fieldsOf(static_cast<const Wall&>(barricade)),
                  {{"occupied", barricade.occupied.value_or(false)}});
}

Table fieldsOf(const Obstacle& obstacle) {
    return joined(fieldsOf(static_cast<const Wall&>(obstacle)),
                  {FIELD(obstacle, mySprite), FIELD(obstacle, myIcon)});
}

Table fieldsOf(const PickUp& pickUp) {
    // The index is moved up by one: index 0 goes out as id 1.
    return {{"id", indexOf(pickUp.id) + 1}, FIELD(pickUp, isCollected)};
}

// Puts number and position in front of what fieldsOf gives for the type. The fieldsOf overloads
// must be declared above this template, because names in the unnamed namespace are looked up from
// where the template is written.
template <class Entity>
Table plain(const EntityList<Entity>& entities) {
    Table list = Table::array();
    for (const Entity& entity : entities) {
        const Vec2 at = entity.position();
        list.push_back(joined({FIELD(entity, myNumber), FIELD(at, x), FIELD(at, y)}, fieldsOf(entity)));
    }
    return list;
}

// Serves both pictures and texts; nameKey says under which key the name goes. The position is the
// centre of the bounds, which is a spot to tap, and not a corner.
Table onScreen(const char* nameKey, const std::vector<inspect::Drawn>& things) {
    Table list = Table::array();
    for (const inspect::Drawn& thing : things) {
        const Vec2 centre = thing.bounds.centre();
        list.push_back({{nameKey, thing.name}, FIELD(centre, x), FIELD(centre, y)});
    }
    return list;
}

Table liveCounts() {
    const inspect::Live live = inspect::live();
    return {FIELD(live, objects), FIELD(live, tweens), FIELD(live, timers), FIELD(live, bodies),
            FIELD(live, sounds)};
}

} // namespace

// The entity lists go through the plain for EntityList, so each becomes an array of objects within
// this one. "view" holds two numbers, not a pair led by a string, and so becomes the array [x, y].
Table Playtest::state() {
    const Vec2 view = game.scrollView.contentPosition();
    return {FIELD(game, playSession),
            FIELD(game, level),
            FIELD(game, money),
            FIELD(game, score),
            FIELD(game, totalZombies),
            FIELD(game, zombiesKilled),
            FIELD(game, stillLivingUnits),
            FIELD(game, fatiguePotions),
            FIELD(game, healthPotions),
            FIELD(game, maximumSupplyOfAmmo),
            FIELD(game, playerPerformanceData),
            {"view", {view.x, view.y}},
            FIELD(game, unit),
            FIELD(game, zombie),
            FIELD(game, barricade),
            FIELD(game, obstacle),
            FIELD(game, enemyGoal),
            FIELD(game, pickUp),
            {"images", onScreen("file", inspect::images())},
            {"texts", onScreen("text", inspect::texts())},
            {"sounds", inspect::takeSoundsStarted()},
            {"missing", inspect::missingAssets()},
            {"live", liveCounts()}};
}

} // namespace standto
