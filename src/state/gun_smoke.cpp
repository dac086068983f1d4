#include "state/gun_smoke.h"

#include "platform/random.h"
#include "state/feedback.h"
#include "state/game_state.h"

namespace standto {
namespace {

constexpr Colour cordite{0.7, 0.7, 0.8};

struct Aim {
    Vec2 muzzle;
    double flashRotation; // the line of fire
    Vec2 drift;
};

// By facing.
constexpr Aim aims[] = {
    {{50, 0}, 0, {150, 0}},      {{20, 20}, 45, {75, 60}},     {{0, 40}, 90, {0, 75}},
    {{-20, 20}, 135, {-75, 60}}, {{-50, -10}, 180, {-150, 0}}, {{-20, -20}, 225, {-75, -60}},
    {{0, -40}, 270, {0, -70}},   {{20, -20}, 315, {75, -60}},
};

// A glow picture fans out from its top-left corner along its diagonal, which lies 45 degrees below its top
// edge. Pinned by that corner to the man, it is turned so that the diagonal runs along the line of fire.
double glowRotation(const Aim& aim) {
    return aim.flashRotation - 45;
}

void largePuff(Vec2 at, const Aim& aim) {
    const Object puff = circle(at + aim.muzzle, 10).tint(cordite.withAlpha(0.3)).in(game.airFXGroup);
    const Vec2 overhead = at + rollPoint({25, -250, 75, -150});
    tween(game.largeGunSmoke.add(puff), 5000ms, {.to = overhead, .scale = 10, .alpha = 0}).thenRemove();
}

// Blown out along the line of fire, then rising.
void smallPuff(Vec2 at, const Aim& aim) {
    const Object puff = circle(at + aim.muzzle, roll(7, 20)).tint(cordite).alpha(roll(2, 4) * 0.1);
    game.smallGunSmokes.add(puff.in(game.airFXGroup));
    const Vec2 ahead = at + aim.drift + rollPoint({-25, -25, 35, 35});
    tween(puff, rollMillis(800, 2000), {.to = ahead, .alpha = 0.2, .ease = Ease::outSine}).then([=] {
        tween(puff, 3000ms, {.y = ahead.y - 100, .scale = 3, .alpha = 0, .ease = Ease::inSine}).thenRemove();
    });
}

void flash(Vec2 at, const Aim& aim) {
    const Object flame = image("muzzleFlash.png", at + aim.muzzle * 2).rotation(aim.flashRotation).additive();
    tween(game.muzzleFX.add(flame.in(game.lightingGroup)), 50ms, {.alpha = 0.9}).thenRemove();
}

double rollGlowAlpha() {
    switch (game.timeOfDay) {
        case TimeOfDay::day: return 0;
        case TimeOfDay::night: return roll(5, 10) * 0.1;
        default: return roll(3, 4) * 0.1;
    }
}

void glow(Vec2 at, const Aim& aim) {
    const Object light = image(pickOne({"muzzleGlow1.png", "muzzleGlow2.png", "muzzleGlow3.png"}), at);
    light.anchor(topLeft)
        .scale(rollHundredths(75, 300))
        .rotation(glowRotation(aim))
        .additive()
        .alpha(rollGlowAlpha());
    fadeAway(game.muzzleFX.add(light.in(game.groundGroup)), 50ms);
}

} // namespace

void gunSmokeFX(const Unit& unit) {
    const Vec2 at = unit.position();
    const Aim& aim = aims[indexOf(unit.facing)];
    largePuff(at, aim);
    for (int i = 0; i < 7; ++i) smallPuff(at, aim);
    flash(at, aim);
    glow(at, aim);
}

} // namespace standto
