// The sharp-shooter's shot at the zombie that the player taps.
#include "battle/rifle_fire.h"
#include "state/feedback.h"
#include "state/gun_smoke.h"
#include "state/handlers.h"
#include "state/later.h"
#include "state/measure.h"
#include "state/sheets.h"
#include "state/sounds.h"

namespace standto {
namespace {

constexpr int aimBonus = 40; // enough for any rifleman always to hit

// A normalZombie is marked in green, other kinds in yellow.
void markTarget(const Zombie& zombie) {
    const Object crossHairs = image("targetEnemyCursor.png", zombie.position()).in(game.alertGroup);
    fadeAway(game.flourishes.add(crossHairs.tint(zombie.objType == ObjType::normalZombie ? green : yellow)),
             500ms);
}

// The cross-hairs and the bar run for the same time. The bar is anchored at its left end, so it
// shrinks towards the cross-hairs.
void showReload(Millis time) {
    constexpr double y = contentHeight - 60;
    const Object icon = image("targetEnemyCursor.png", {200, y}).tint(green).additive().scale(0.01);
    swellAway(game.flourishes.add(icon), time, 0.5);
    const Object bar =
        roundedRectangle({250, y}, {400, 50}, 25).anchor(leftMiddle).tint(green).alpha(0.5).additive();
    tween(game.flourishes.add(bar), time, {.xScale = 0.01, .alpha = 0}).thenRemove();
}

// A second after the shot he may be doing something else, and then his animation must be left
// alone.
void lowerRifle(Unit& unit) {
    if (unit.currentAction == Action::wait2) animate(unit, Action::wait);
}

void snipe(Unit& unit, Zombie& zombie) {
    // Taps on this zombie stay off until the last callback below hooks playerTargetZombie up
    // again.
    zombie.sprite.ignoreTaps();
    markTarget(zombie);

    // His shot is twice the smoke and noise of any other.
    unitShootsZombieFX(zombie, unit);
    playAudioFile("rifleShot2.mp3");
    gunSmokeFX(unit);
    calculateUnitFireHit(zombie, unit, aimBonus);
    afterWith(1000ms, unit, lowerRifle);

    // A reload time of 2000 ms makes 3250 here. The bar, the soldier and the zombie all use this
    // one value, so they come ready together.
    const Millis reload = reloadTime(unit) + 1250ms;
    showReload(reload);
    afterWith(reload, unit, [](Unit& ready) { ready.isReloading = false; });
    afterWith(reload, zombie,
              [](Zombie& survivor) { survivor.sprite.onTap(with(survivor, playerTargetZombie)); });
}

// Range is checked first, so a resting soldier can still cause the out-of-range warning; resting
// or moving by itself refuses in silence. No refusal uses up the shot or stops the zombie from
// taking taps.
void takeAim(Unit& unit, Zombie& zombie) {
    if (!hasOverlappedCircles(zombie.sharpShooterDetector, unit.attackArea)) {
        return genericTextWarning("Zombie is OUT OF RANGE!");
    }
    if (unit.isResting || unit.isMoving) return;
    if (unit.ammoCount <= 0) return genericTextWarning("SharpShooter needs more ammo");
    snipe(unit, zombie);
}

} // namespace

void playerTargetZombie(Zombie& zombie) {
    for (Unit& unit : game.unit) {
        if (unit.isSharpShooter && !unit.isDead && !unit.isReloading) takeAim(unit, zombie);
    }
}

} // namespace standto
