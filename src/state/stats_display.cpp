/*
 * Cycles the stats button through three modes and draws what each calls for. In the stats mode
 * values drift up from a point and remove themselves; in the ranges mode the attack circles of
 * soldiers who are not busy become faintly visible. The mode lives in game.statsDisplayFlag, which
 * statsDisplay and seeUnitFireRange test for themselves, so callers need not.
 */
#include "state/stats_display.h"

#include "platform/sensor.h"
#include "state/feedback.h"
#include "state/game_state.h"

namespace standto {
namespace {

struct StatIcon {
    const char* file;
    double xOffset;
};

// In the order of Stat, whose value is the index.
constexpr StatIcon statIcons[] = {
    {"statDisplayIconFatigue.png", -30},
    {"statDisplayIconExperience.png", -40},
    {"statDisplayIconHealth.png", -30},
    {"statDisplayIconFixAmount.png", -30},
};

void setStatsMode(StatsDisplay mode, double buttonAlpha) {
    // Set first, because seeUnitFireRange does nothing unless the flag already says ranges.
    game.statsDisplayFlag = mode;
    game.statsDisplayButton.alpha(buttonAlpha);
    if (mode == StatsDisplay::ranges) {
        seeUnitFireRange();
    } else {
        dontSeeUnitFireRange();
    }
}

void driftAway(Object object, Colour colour, Vec2 to) {
    game.flourishes.add(object.tint(colour).in(game.infoGroup));
    tween(object, 4000ms, {.to = to, .alpha = 0}).thenRemove();
}

} // namespace

void statsDisplayBoolean(Vec2 tap) {
    buttonPressFX(tap);
    switch (game.statsDisplayFlag) {
        case StatsDisplay::off: return setStatsMode(StatsDisplay::stats, 1);
        case StatsDisplay::stats: return setStatsMode(StatsDisplay::ranges, 0.7);
        case StatsDisplay::ranges: return setStatsMode(StatsDisplay::off, 0.4);
    }
}

void statsDisplay(Vec2 at, int value, Colour colour, Stat kind) {
    if (game.statsDisplayFlag != StatsDisplay::stats) return;
    const StatIcon& icon = statIcons[indexOf(kind)];
    // Number and icon both start 20 above the point and end 100 above it, with the icon 30 to the
    // left of the number.
    driftAway(text(std::to_string(value), at + Vec2{0, -20}, 25).outlined(), colour, at + Vec2{50, -100});
    driftAway(image(icon.file, at + Vec2{icon.xOffset, -20}).scale(0.4), colour, at + Vec2{20, -100});
}

void showFatigue(const Unit& unit) {
    statsDisplay(unit.position() + Vec2{40, 0}, unit.fatigue, cyan, Stat::fatigue);
}

void seeUnitFireRange() {
    if (game.statsDisplayFlag != StatsDisplay::ranges) return;
    for (const Unit& unit : game.unit) {
        const bool isBusy = unit.isWorking || unit.isResting || unit.isMoving;
        // A soldier without ammunition is red even if he is a sharpshooter. A busy one is faded
        // out and keeps his old colour.
        if (!isBusy) unit.attackArea.tint(unit.ammoCount <= 0 ? red : unit.isSharpShooter ? cyan : green);
        tween(unit.attackArea, 300ms, {.alpha = isBusy ? touchable : 0.1});
    }
}

void dontSeeUnitFireRange() {
    for (const Unit& unit : game.unit) tween(unit.attackArea, 300ms, {.alpha = touchable});
}

void debug() {
    game.debugMode = !game.debugMode;
    if (game.debugMode) {
        showSensorOutlines(game.infoGroup);
    } else {
        hideSensorOutlines();
    }
    for (const Unit& unit : game.unit) unit.debug.alpha(game.debugMode ? 0.2 : 0);
}

} // namespace standto
