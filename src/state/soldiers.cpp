/*
 * Builds a soldier from a record, hangs on him his pictures, touch targets and sensors, and takes
 * them all down again. newRecruit only fills in a record; makeUnit turns one into a soldier on the
 * field, and makeAttackArea can be called again when his role or fire level changes. The lambdas
 * hold his number, not a reference, and look him up in game.unit when they run.
 */
#include "state/soldiers.h"

#include "platform/random.h"
#include "state/handlers.h"
#include "state/later.h"
#include "state/measure.h"
#include "state/screens.h"
#include "state/sensing.h"
#include "state/soldier_display.h"

namespace standto {
namespace {

constexpr std::array firstNames{"Albert", "Arthur", "Cyril", "Edwin",   "Frank",
                                "George", "Harold", "Percy", "Stanley", "Wilfred"};
constexpr std::array lastNames{"Ackroyd", "Bramley", "Cobb",  "Dunnock", "Fenwick",
                               "Hobday",  "Larkin",  "Oakes", "Pruett",  "Tapley"};
constexpr std::array ages{18, 23, 32, 16, 21, 33, 25, 21, 19, 20};

constexpr double walkingSpeed = 0.13;

void makeTouchableParts(Unit& unit) {
    const int number = unit.myNumber;
    const Vec2 at = unit.position();

    unit.selectedUnit = image("MoveBritCursor.png", at).additive().alpha(touchable).in(game.infoGroup);
    unit.selectedUnit.onTouch([number](const Touch& touch) { return moveUnit(game.unit[number], touch); });

    unit.info = roundedRectangle(at, {64, 64}, 15).tint(orange).stroke(3, green).additive();
    unit.info.alpha(touchable).in(game.infoGroup);
    // In the demo a tap on him opens no information panel.
    if (!inSession(PlaySession::demo)) unit.info.onTap(with(unit, unitInformationPanel));
}

void makeSensingParts(Unit& unit) {
    const int number = unit.myNumber;

    // Anchored off its centre, so that turning it keeps the sensor just ahead of him.
    unit.debug = tapZone(unit.position(), {100, 100}).anchor({0.25, 0.75}).in(game.infoGroup);
    addRoundSensor(unit.debug, ObjType::unitForwardSensor, number, 5);
    onContactBegan(unit.debug, [number](const Contact& contact) { unitJump(game.unit[number], contact); });

    // Comes after unit.debug is made, because makeAttackArea ends by turning both the circle and
    // that box.
    makeAttackArea(unit);

    unit.meleeRange = tapZone(unit.position(), {30, 30}).in(game.infoGroup);
    addRoundSensor(unit.meleeRange, ObjType::unitMelee, number, 24);
}

} // namespace

UnitSaveRecord newRecruit(Vec2 at) {
    UnitProfile recruit;
    recruit.firstName = std::string("Pvt.") + pickOne(firstNames);
    recruit.lastName = pickOne(lastNames);
    recruit.age = "Age: " + std::to_string(pickOne(ages));
    recruit.portrait = pickOne(portraits);
    recruit.experience = 10;
    recruit.health = unitStartingHealth;
    recruit.fatigue = 1;
    recruit.ammoCount = unitStartingAmmo;
    // Worked out once from the spot given; a record moved afterwards would keep the old facing.
    recruit.facing = getOrientation(at, farmhouse().position());
    return {at, recruit};
}

Unit& makeUnit(int number, const UnitSaveRecord& record) {
    ++game.stillLivingUnits;
    Unit& unit = game.unit.add(number);
    // Copies only the profile part of the soldier. It comes before the parts are made because his
    // facing and the values of his bars are read from it.
    static_cast<UnitProfile&>(unit) = record.profile;
    unit.speed = walkingSpeed;

    const Vec2 at = record.position;
    unit.shadow = makeShadow(at + shadowOffset);
    unit.sprite = sprite(game.britSheet, at).in(game.spriteGroup);
    unit.sharpShooterIcon = image("targetEnemyCursor.png", at + sharpShooterIconOffset);
    unit.sharpShooterIcon.scale(0.3).tint(green).hide().in(game.alertGroup);
    makeTouchableParts(unit);
    makeSensingParts(unit);

    // Needs the sprite and the sharpshooter icon, since it plays the one and may show the other.
    // It also draws his first status icon.
    standIdle(unit);
    alignUnitDirectionIndicator(unit);
    return unit;
}

// Takes away the pictures and the record, but leaves game.stillLivingUnits, which makeUnit raised,
// as it is.
void removeUnit(int number) {
    Unit& unit = game.unit[number];
    deleteUnitIconsAndInfoBars(unit);
    for (Object part : {unit.debug, unit.icon, unit.selectedUnit, unit.info, unit.shadow, unit.attackArea,
                        unit.meleeRange, unit.sharpShooterIcon, unit.sprite}) {
        part.remove();
    }
    // Last, since unit refers to the record that this erases.
    game.unit.erase(number);
}

void makeAttackArea(Unit& unit) {
    unit.attackArea.remove();
    // The list belongs to the circle just removed; a new one reports its own contacts.
    unit.inMyAttackArea.clear();
    if (unit.isSharpShooter) {
        // He shoots only at what the player taps, so his circle senses nothing.
        unit.attackArea = circle(unit.position(), 400 + 20 * unit.fireLevel).tint(cyan);
    } else {
        // Anchored off its centre, so that he covers far more ground ahead than behind.
        const double radius = 300 + 25 * (unit.fireLevel - 1);
        unit.attackArea = circle(unit.position(), radius).tint(green).anchor({0.25, 0.25});
        addRoundSensor(unit.attackArea, ObjType::unitAttackArea, unit.myNumber, radius);
        // The handler hangs on the circle itself, so each new circle needs its own.
        watchForTargets(unit);
    }
    const bool isShown = game.statsDisplayFlag == StatsDisplay::ranges;
    unit.attackArea.stroke(5).alpha(isShown ? 0.1 : touchable).in(game.infoGroup);
    alignUnitDirectionIndicator(unit);
}

void watchForTargets(Unit& unit) {
    onContactBegan(unit.attackArea, [number = unit.myNumber](const Contact& contact) {
        unitIdentifyNewTargets(game.unit[number], contact);
    });
}

Object makeShadow(Vec2 at) {
    // The shadow lies 15 lower than its figure, so an offset of -16 ranks it 1 above the figure's
    // own y, and so behind it.
    return image("shadow.png", at).sortOffset(-shadowOffset.y - 1).in(game.spriteGroup);
}

void bringToFront(const Unit& unit) {
    unit.icon.in(game.unitIconGroup);
    // Shadow before sprite, so that the sprite ends up over it.
    unit.shadow.in(game.spriteGroup);
    unit.sprite.in(game.spriteGroup);
}

void recallCursor(const Unit& unit) {
    for (Object part : {unit.selectedUnit, unit.info}) part.at(unit.position()).alpha(touchable);
}

void gainExperience(Unit& unit, int points) {
    unit.experience += points;
    game.totalexperiencePointsThisLevel += points;
}

} // namespace standto
