/*
 * Ends a zombie in one of two ways, which share the gore and the removal but not the timing. One
 * that was shot shows a marker and 200 ms later bleeds, may burst and is counted; one that dies of
 * wounds bleeds at once and is counted after a full second.
 */
#include "battle/zombie_death.h"

#include "platform/random.h"
#include "state/counters.h"
#include "state/effects.h"
#include "state/feedback.h"
#include "state/later.h"
#include "state/zombies.h"

namespace standto {
namespace {

void showDeathGore(const Zombie& zombie) {
    bloodBalls(zombie.position(), Blood::zombie, Size::large);
    for (int stains = roll(2, 4); stains > 0; --stains) {
        bloodSplatter(zombie.position() + rollPoint({5, 1, 80, 40}), Blood::zombie, Size::large);
    }
}

// Of the fat zombies shot dead within a second of each other, only the first bursts.
void burstUnlessLocked(const Zombie& fatZombie) {
    if (game.recentSplashDamageAffectHappened) return;
    game.recentSplashDamageAffectHappened = true;
    // The second runs from the burst itself and is not extended by later deaths: a fat zombie
    // dying 600 ms after it stays whole, one dying 1100 ms after it bursts.
    after(1000ms, [] { game.recentSplashDamageAffectHappened = false; });
    splashDamageAffect(fatZombie);
}

void countKill(const Zombie& zombie) {
    removeZombie(zombie.myNumber);
    // The total rises only here, so a zombie still waiting out its delay is not yet in it.
    ++game.zombiesKilled;
    updateZombieDisplay();
}

} // namespace

void scheduleKill(Zombie& zombie) {
    const Object marker = image("zombieIcon.png", zombie.position()).in(game.unitIconGroup);
    swellAway(game.temporaryInfoItems.add(marker), 500ms, 4);
    afterWith(200ms, zombie, [](const Zombie& victim) {
        if (victim.objType == ObjType::fatZombie) burstUnlessLocked(victim);
        showDeathGore(victim);
        countKill(victim);
    });
}

void dieOfWounds(Zombie& zombie) {
    showDeathGore(zombie);
    afterWith(1000ms, zombie, [](const Zombie& victim) {
        // This way does not consult the lock, so a fat zombie that dies of wounds bursts even just
        // after another.
        if (victim.objType == ObjType::fatZombie) splashDamageAffect(victim);
        countKill(victim);
    });
}

} // namespace standto
