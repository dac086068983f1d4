/*
 * Keeps what is drawn about a soldier in step with his state. setUnitAction plays the animation,
 * swaps the status icon and then, by whether the new action is a settled one, draws the pips and
 * bars or removes them. They are drawn at the spot where he stands at that moment, so a walking
 * soldier has none.
 */
#include "state/soldier_display.h"

#include <algorithm>

#include "platform/random.h"
#include "state/game_state.h"
#include "state/measure.h"
#include "state/sheets.h"

namespace standto {
namespace {

std::string statusIconFile(Action action, UnitClass unitClass) {
    constexpr std::array ranks{"Noob", "Reg", "Vet", "Elite"};
    // Looked up for every action, so the class must always be one of the four, though only fixing,
    // resting and waiting use it: the second class fixing gives "UnitFixIconReg.png".
    const std::string rank = ranks[indexOf(unitClass)];
    switch (action) {
        case Action::run: return "UnitRunIcon.png";
        case Action::fire: return "UnitFireIcon.png";
        case Action::melee: return "UnitMeleeIcon.png";
        case Action::die: return "UnitDieIcon.png";
        case Action::fix: return "UnitFixIcon" + rank + ".png";
        case Action::rest: return "UnitSleepIcon" + rank + ".png";
        default: return "UnitWaitIcon" + rank + ".png";
    }
}

void thereAndBack(Object icon, Millis out, const TweenTarget& there, Millis home, const TweenTarget& back) {
    // Captures copies, because the second tween starts after this call has returned, when the
    // references would be dead.
    tween(icon, out, there).then([=] { tween(icon, home, back); });
}

// Gives a settled soldier's icon its one breath of life. Says whether he is settled.
bool stirIcon(const Unit& unit) {
    const double y = unit.position().y;
    switch (unit.currentAction) {
        case Action::wait:
        case Action::wait2:
            thereAndBack(unit.icon, 200ms, {.xScale = 1.1, .yScale = 0.9}, 4000ms,
                         {.scale = 1, .ease = Ease::outElastic});
            return true;
        case Action::fix:
            thereAndBack(unit.icon, 1500ms, {.y = y - 10, .scale = 1.4}, 1500ms, {.y = y, .scale = 1});
            return true;
        case Action::rest:
            thereAndBack(unit.icon, 1800ms, {.xScale = 1.3, .yScale = 0.9}, 1800ms, {.scale = 1});
            return true;
        default: return false;
    }
}

Object drawBar(const Unit& unit, int& value, double below, Colour colour) {
    // Writes the clamped value back to the soldier: 130 becomes 100 and draws a bar 50 long, from
    // 25 left of him to 25 right.
    value = std::clamp(value, 0, 100);
    return rectangle(unit.position() + Vec2{-25, below}, {value * 0.5, 3})
        .anchor(leftMiddle)
        .tint(colour)
        .in(game.unitInfoBarGroup);
}

} // namespace

void setUnitAction(Unit& unit, Action action) {
    animate(unit, action);
    unit.icon.remove();
    unit.icon = image(statusIconFile(action, unit.unitClass), unit.position()).in(game.unitIconGroup);
    // The new icon must be in place by now, since stirIcon animates unit.icon.
    if (stirIcon(unit)) {
        createUnitIconsAndInfoBars(unit);
    } else {
        deleteUnitIconsAndInfoBars(unit);
    }
}

void standIdle(Unit& unit) {
    setUnitAction(unit, pickOne({Action::wait, Action::wait2}));
}

void alignUnitDirectionIndicator(const Unit& unit) {
    const int heading = 45 * static_cast<int>(unit.facing);
    // The circle and the sensor box are anchored at different points, so their corrections differ
    // by 90 degrees. Facing 2 is a heading of 90, which turns the circle to 45 and the box to 135.
    unit.attackArea.rotation((heading + 315) % 360);
    unit.debug.rotation((heading + 45) % 360);
}

void faceAwayFromFarmhouse(Unit& unit) {
    unit.facing = getOrientation(unit.position(), farmhouse().position());
    alignUnitDirectionIndicator(unit);
}

void createUnitIconsAndInfoBars(Unit& unit) {
    // Clearing first keeps a second call from drawing everything twice. It also leaves a walking
    // soldier with nothing, and his figures are then not clamped either.
    deleteUnitIconsAndInfoBars(unit);
    if (unit.isMoving) return;

    for (int pip = 0; pip < std::min(unit.levelStars, maximumStars); ++pip) {
        const Vec2 at = unit.position() + Vec2{-26 + 17.0 * pip, 50};
        unit.levelPips[pip] = circle(at, 6).stroke(2, black).in(game.unitInfoBarGroup);
    }
    unit.healthBar = drawBar(unit, unit.health, 12, red);
    unit.ammoBar = drawBar(unit, unit.ammoCount, 17, yellow);
    unit.fatigueBar = drawBar(unit, unit.fatigue, 22, cyan);
    if (unit.isSharpShooter) unit.sharpShooterIcon.show();
}

void deleteUnitIconsAndInfoBars(Unit& unit) {
    for (Object pip : unit.levelPips) pip.remove();
    for (Object bar : {unit.healthBar, unit.ammoBar, unit.fatigueBar}) bar.remove();
    unit.sharpShooterIcon.hide();
}

} // namespace standto
