/*
 * Makes zombies, walks them to a building and takes them away again, and deals out the damage of a
 * fat zombie's burst. makeZombie rolls the breed, the entry point and the goal, fills in the
 * record, builds its pictures and sensors, and then sets it walking and turns it toward its goal.
 * A zombie is several objects that move together, so walking and removal go through movingParts.
 * Melee links are held by both soldier and zombie, and removeZombie looks at both before it erases
 * the record.
 */
#include "state/zombies.h"

#include "platform/random.h"
#include "state/effects.h"
#include "state/feedback.h"
#include "state/handlers.h"
#include "state/later.h"
#include "state/measure.h"
#include "state/sensing.h"
#include "state/sheets.h"
#include "state/soldier_display.h"
#include "state/soldiers.h"
#include "state/sounds.h"
#include "state/walking.h"

namespace standto {
namespace {

struct Breed {
    ImageSheet sheet;
    int health;
    int meleeDamage;
    double speed;
    double scale;
    Vec2 shadowScale;
    const char* icon;
};

// Any kind but fat and leaper gets the normal breed, whose health is set elsewhere in the game
// state. A fat zombie gains 9 health a level: 417 at level 13.
Breed rollBreed(ObjType kind) {
    if (kind == ObjType::fatZombie) {
        const int health = fatZombieBaseHealth + 9 * game.level;
        return {game.fatZombieSheet, health,           fatZombieMeleeDamage, 0.08, 1.2,
                {1.75, 1.75},        "zombieIcon2.png"};
    }
    // Past its first level a leaper is much weaker: 140 health at level 20, from 60 + 4 * 20.
    if (kind == ObjType::leaperZombie) {
        // The first one has to live long enough to be seen leaping.
        const int health = game.level == firstLeaperLevel ? 1000 : leaperBaseHealth + 4 * game.level;
        return {game.leaperZombieSheet, health, leaperMeleeDamage, rollHundredths(12, 16), 1.45, {1.55, 1.4},
                "zombieIcon2.png"};
    }
    return {game.normalZombieSheet,
            game.normalZombieHealth,
            normalZombieMeleeDamage,
            rollHundredths(6, 12),
            1.25,
            {1, 1},
            "zombieIcon.png"};
}

// One coordinate is fixed by the edge and the other is rolled. The points stand in the order of
// Edge, so a roll of 700 on the top edge gives (700, 0).
Vec2 rollSpawnPoint(Edge edge) {
    const double along = roll(0, fieldSize);
    const Vec2 byEdge[] = {{fieldSize, along}, {0, along}, {along, 0}, {along, fieldSize}};
    return byEdge[indexOf(edge)];
}

// Half of them go for the farmhouse, the rest for the first well that stands.
int rollGoal() {
    if (oneIn(2)) return 1;
    return game.enemyGoal.find(2) ? 2 : game.enemyGoal.find(3) ? 3 : 1;
}

} // namespace

// The record is filled before the walk begins, because goalOf reads its goalChoice.
Zombie& makeZombie(Edge edge, ObjType kind) {
    const bool inDemo = inSession(PlaySession::demo);
    const Breed breed = rollBreed(kind);
    const Vec2 at = rollSpawnPoint(edge);

    Zombie& zombie = game.zombie.add();
    zombie.objType = kind;
    zombie.health = breed.health;
    zombie.meleeDamageFromZombie = breed.meleeDamage;
    zombie.speed = breed.speed;
    zombie.origin = at;
    zombie.goalChoice = rollGoal();

    zombie.icon = image(breed.icon, at).in(game.unitIconGroup);
    zombie.shadow = makeShadow(at + Vec2{15, 15}).scale(breed.shadowScale.x, breed.shadowScale.y);
    zombie.sprite = sprite(breed.sheet, at).scale(breed.scale).in(game.spriteGroup);
    zombie.sharpShooterDetector = circle(at, inDemo ? 32 : 64).alpha(touchable).in(game.spriteGroup);
    if (kind == ObjType::normalZombie) {
        zombie.sprite.tint({rollHundredths(40, 80), rollHundredths(60, 100), rollHundredths(60, 100)});
    }

    const int number = zombie.myNumber;
    addRoundSensor(zombie.sprite, kind, number, 24);
    onContactBegan(zombie.sprite,
                   [number](const Contact& contact) { zombieCollision(game.zombie[number], contact); });
    zombie.sprite.onTap(with(zombie, playerTargetZombie));

    const Vec2 goal = goalOf(zombie).position();
    walkZombieTo(zombie, inDemo ? mapCentre : goal);
    turnZombie(zombie, goal, Action::run);
    return zombie;
}

// The record is erased last, since the soldiers are checked against it and its parts are removed
// through it. A soldier is set standing if either side names the other: his own link, which
// freeFromMelee clears, or the zombie's.
void removeZombie(int number) {
    const Zombie* zombie = game.zombie.find(number);
    if (!zombie) return;
    for (Unit& unit : game.unit) {
        const bool wasLocked = freeFromMelee(unit, *zombie);
        if (wasLocked || zombie->isInMeleeWith == unit) standIdle(unit);
    }
    for (Object part : movingParts(*zombie)) part.remove();
    game.zombie.erase(number);
}

// Clears the soldier's half only; the zombie's own link stays as it was.
bool freeFromMelee(Unit& unit, const Zombie& zombie) {
    if (unit.isInMeleeWith != zombie) return false;
    unit.isInMelee = false;
    unit.isInMeleeWith = {};
    return true;
}

// The choice is looked up afresh at each call, so a goal that falls during the walk gives way to
// the farmhouse the next time someone asks.
EnemyGoal& goalOf(const Zombie& zombie) {
    EnemyGoal* chosen = game.enemyGoal.find(zombie.goalChoice);
    return chosen ? *chosen : farmhouse();
}

// Old tweens are cancelled first, or they would go on pulling the parts to the former destination.
// All parts share one time and so arrive together, the shadow keeping its offset.
void walkZombieTo(Zombie& zombie, Vec2 destination) {
    cancelWalk(zombie);
    const Millis time = walkingTime(zombie, destination);
    for (Object part : movingParts(zombie)) {
        tween(part, time, {.to = part == zombie.shadow ? destination + shadowOffset : destination});
    }
}

// The facing is set before animate is called, so that the action plays in the new direction.
void turnZombie(Zombie& zombie, Vec2 toward, Action action) {
    zombie.facing = getImageRotation(zombie.position(), toward);
    animate(zombie, action);
}

// The blast is a square 750 wide about the zombie, tested for overlap and removed before the smoke
// is drawn. Health is only taken off here, with no look at what remains.
void splashDamageAffect(const Zombie& fatZombie) {
    const Vec2 at = fatZombie.position();
    playAudioFile("boom.mp3");

    const Object blast = rectangle(at, {750, 750}).in(game.alertGroup);
    for (Barricade& barricade : game.barricade) {
        if (hasOverlapped(blast, barricade.handle())) barricade.health -= 500;
    }
    for (EnemyGoal& goal : game.enemyGoal) {
        if (hasOverlapped(blast, goal.footprint)) goal.health -= 250;
    }
    for (Unit& unit : game.unit) {
        if (!hasOverlapped(blast, unit.sprite)) continue;
        // Each health level spares him 10: at level 2 he loses 40, not 60.
        unit.health -= 60 - 10 * unit.healthLevel;
        bloodBalls(unit.position(), Blood::human, Size::small);
    }
    for (Zombie& zombie : game.zombie) {
        if (!hasOverlapped(blast, zombie.sprite)) continue;
        zombie.health -= roll(80, 200);
        bloodBalls(zombie.position(), Blood::zombie, Size::small);
    }
    blast.remove();

    smokeCircle(at, {0, 0.3, 0, 0.3});
    const Object shockwave = image("impactRing.png", at).tint(green).additive().in(game.groundGroup);
    swellAway(game.dust.add(shockwave), 2000ms, 18);
}

} // namespace standto
