/*
 * Builds the battlefield's effects from display objects that are created, put in a layer, filed in
 * one of the game's effect lists and then animated. Most end in a tween that removes the object,
 * while the corpse and its icon have none and stay until their list is emptied. Debris and blood
 * globs share one two-stage throw, up to a peak and then down to the ground, and the dust and
 * smoke share the puff and drift helpers. The jiggle creates nothing: it moves a structure's own
 * pictures and brings them back.
 */
#include "state/effects.h"

#include "platform/random.h"
#include "state/feedback.h"
#include "state/later.h"
#include "state/sheets.h"
#include "state/sounds.h"

namespace standto {
namespace {

constexpr Colour earth{0.7, 0.6, 0.3};

// How a shower of pieces is thrown.
struct Shower {
    const char* file;
    int pieces;
    Bounds peak; // where they top out, from where they start
    int spread;  // multiplies the peak and the time
    Vec2 scaleAtPeak;
    double scaleAtRest;
    bool spins;
};

struct Flight {
    Vec2 peak;
    Millis time;
    double spin;
};

// Rolls all the flights before launching any, because every piece needs the last one's time and
// spin for its fall. A shower must have at least one piece, or there is no last flight to read.
void throwPieces(Vec2 from, const Shower& shower, EffectList& list) {
    std::vector<Flight> flights;
    for (int i = 0; i < shower.pieces; ++i) {
        flights.push_back({from + rollPoint(shower.peak) * shower.spread,
                           rollMillis(700, 750) * shower.spread, shower.spins ? roll(200, 400) : 0.0});
    }
    const Flight last = flights.back(); // they all fall as the last one would
    for (const auto& [peak, time, spin] : flights) {
        const Object piece = list.add(image(shower.file, from).scale(0.8).in(game.airFXGroup));
        const auto fall = [=, scale = shower.scaleAtRest] {
            // Rolled when the fall begins, so each piece comes to rest at its own height, up to 75
            // above or below the starting point.
            const double ground = from.y - roll(-75, 75);
            // If the last flight took 720 ms, every piece falls for 1080 ms, however long its own
            // rise was.
            tween(piece, last.time * 1.5,
                  {.y = ground,
                   .scale = scale,
                   .rotation = 2 * last.spin,
                   .alpha = 0.8,
                   .ease = Ease::outBounce})
                .thenRemove();
        };
        const auto [wide, high] = shower.scaleAtPeak;
        tween(piece, time,
              {.to = peak, .xScale = wide, .yScale = high, .rotation = spin, .ease = Ease::outSine})
            .then(fall);
    }
}

Object puff(Vec2 at, double radius, Colour colour, Object layer) {
    return game.dust.add(circle(at, radius).tint(colour).in(layer));
}

struct Drift {
    Millis time;
    Vec2 to;
    int scale;
};

void driftAway(Object cloud, const Drift& drift) {
    tween(cloud, drift.time, {.to = drift.to, .scale = drift.scale, .alpha = 0}).thenRemove();
}

void spreadRing(Vec2 at, Colour colour, Object layer, Millis time, double scale) {
    swellAway(game.dust.add(impactRing(at, colour).in(layer)), time, scale);
}

struct Billow {
    int milliseconds;
    double xScale;
    double yScale;
};

// Clockwise from straight above.
constexpr Billow smokeRing[] = {
    {3100, 4, 3},     {8200, 4, 3}, {7500, 5.5, 4.5}, {7100, 5.5, 4.5}, {8300, 4.2, 3.2}, {3700, 4.2, 3.2},
    {8300, 7, 6},     {8400, 7, 6}, {7700, 5, 4},     {7500, 5, 4},     {6800, 6.5, 5.5}, {6400, 6.5, 5.5},
    {4150, 3.9, 2.9}, {7888, 6, 5}, {7688, 6, 5},     {7488, 6, 5},     {6150, 6, 6},     {5900, 6, 6},
    {7050, 7, 6},     {8150, 7, 6}, {6150, 6, 5},     {2050, 8, 7},     {5150, 8, 7},     {7400, 5, 4},
    {7631, 6, 5},     {5167, 4, 3}, {7010, 4, 3},     {6750, 4, 3},     {4876, 5, 4},     {4890, 6, 5},
    {8123, 5, 4},
};

// The home passed in must be the resting place: both tweens are worked out from it, and the
// picture's present position is not read.
void jolt(Object picture, Vec2 home, double distance, Millis settling) {
    tween(picture, 25ms, {.to = home - Vec2{distance, distance}}).then([=] {
        tween(picture, settling, {.to = home, .ease = Ease::outElastic});
    });
}

} // namespace

void impactFX(Vec2 at) {
    spreadRing(at + Vec2{0, 10}, {0.9, 0.4, 0, 0.25}, game.groundGroup, 300ms, 3.5);
}

void impactJumpFX(Vec2 at) {
    spreadRing(at + Vec2{0, 10}, black.withAlpha(0.3), game.pauseOverlayGroup, 300ms, 2.5);
    for (int i = 0; i < 4; ++i) {
        // The cloud starts at a tenth of its radius of 40, so at 4, and drifts out to a scale of 1
        // to 3, a radius of 40 to 120.
        const Object cloud = puff(at + Vec2{0, 30}, 40, {0.7, 0.6, 0.4, 0.5}, game.airFXGroup).scale(0.1);
        driftAway(cloud, {rollMillis(3000, 4500), at + rollPoint({-100, -200, 100, 100}), roll(1, 3)});
    }
}

void buildDustFX(Vec2 at) {
    const Vec2 source = at + Vec2{-10, 10};
    spreadRing(source, black.withAlpha(0.4), game.pauseOverlayGroup, 1200ms, 3.5);
    // Rolled once for both layers, so the puff on the ground and the one in the air travel and
    // grow as a single cloud.
    const Drift drift{rollMillis(6000, 10000), at + rollPoint({50, -400, 150, -200}), roll(10, 15)};
    for (Object layer : {game.groundGroup, game.airFXGroup}) {
        driftAway(puff(source, 10, earth.withAlpha(0.3), layer), drift);
    }
}

void bulletMissFX(Vec2 near) {
    const Vec2 at = near + rollPoint({-50, -50, 50, 50});
    const auto spurt = [at](double above) {
        return puff(at - Vec2{0, above}, 5, earth.withAlpha(0.5), game.groundGroup).additive();
    };
    // Three spurts overlap: one swells evenly, one stretches taller than it is wide, and one
    // shoots highest without growing and is gone in half a second.
    tween(spurt(0), 1500ms, {.y = at.y - 50, .scale = 4, .alpha = 0}).thenRemove();
    tween(spurt(10).scale(1, 2), 1200ms, {.y = at.y - 50, .xScale = 2, .yScale = 4, .alpha = 0}).thenRemove();
    tween(spurt(15), 500ms, {.y = at.y - 150, .alpha = 0}).thenRemove();
}

void blackSmoke(Vec2 at, int puffs) {
    const Vec2 source = at + rollPoint({-100, -80, 100, 80});
    repeatInLevel(puffs, 100ms, [=] {
        // Rolled inside the repeated step, so the puffs leave from one source but each has its own
        // time, course and size.
        const Drift drift{rollMillis(4000, 12000), at + rollPoint({0, -400, 150, -150}), roll(4, 8)};
        driftAway(puff(source, 10, black.withAlpha(0.4), game.airFXGroup), drift);
    });
}

void smokeCircle(Vec2 at, Colour colour) {
    Vec2 reach{0, -400}; // walks round a diamond
    for (const auto& [milliseconds, xScale, yScale] : smokeRing) {
        const Object billow = puff(at, 20, colour, game.airFXGroup).additive();
        tween(billow, Millis(milliseconds),
              {.to = at + reach, .xScale = xScale, .yScale = yScale, .alpha = 0})
            .thenRemove();
        // Each step moves 50 both ways, so a side takes eight steps: from (0, -400) right and down
        // to (400, 0), left and down to (0, 400), left and up to (-400, 0), then right and up. The
        // tests for exactly -400 settle the direction at the top and left corners, so the step
        // must divide 400 evenly or those turns are missed.
        const bool goesRight = reach.y < 0 || reach.x == -400;
        const bool goesDown = reach.x > 0 || reach.y == -400;
        reach = reach + Vec2{goesRight ? 50.0 : -50.0, goesDown ? 50.0 : -50.0};
    }
}

// A building's spread of 2 doubles both distance and time: its pieces peak 150 to 700 above the
// start after 1400 to 1500 ms, against 75 to 350 and 700 to 750 ms for other structures.
void debrisShower(Vec2 at, ObjType structure, Size size) {
    throwPieces(at,
                {.file = structure == ObjType::obstacle ? "debrisStone.png" : "debrisPlank.png",
                 .pieces = size == Size::small ? 6 : 10,
                 .peak = {-150, -350, 150, -75},
                 .spread = structure == ObjType::enemyGoal ? 2 : 1,
                 .scaleAtPeak = {0.92, 0.92},
                 .scaleAtRest = 0.92 * 0.3,
                 .spins = true},
                game.debris);
}

// The globs are drawn out tall by the top of their flight, 0.85 wide by 1.15 high, then shrink to
// an even 0.3 as they drop.
void bloodBalls(Vec2 at, Blood blood, Size size) {
    playAudioFile(pickOne({"squelchy.mp3", "squelchy2.mp3"}));
    throwPieces(at,
                {.file = blood == Blood::zombie ? "zombieBloodGlob.png" : "humanBloodGlob.png",
                 .pieces = size == Size::small ? 3 : 6,
                 .peak = {-75, -250, 75, -75},
                 .spread = 1,
                 .scaleAtPeak = {0.85, 1.15},
                 .scaleAtRest = 0.3,
                 .spins = false},
                game.bloodBall);
}

void bloodSplatter(Vec2 at, Blood blood, Size size) {
    const Object stain =
        image(blood == Blood::zombie ? "bloodSplatterGreen.png" : "bloodSplatterRed.png", at);
    // The rolled opacity, 0.4 to 0.9, is where the ten-second fade starts.
    stain.rotation(roll(1, 350)).alpha(roll(4, 9) * 0.1).scale(size == Size::small ? 0.5 : 0.8);
    fadeAway(game.bloodSplat.add(stain.in(game.groundGroup)), 10000ms);
}

void wallHitFX(const Wall& wall) {
    playAudioFile(pickOne({"barricadeHit1.mp3", "barricadeHit2.mp3", "barricadeHit3.mp3"}));
    impactFX(wall.position());
}

void jiggle(const Structure& structure) {
    if (structure.objType == ObjType::enemyGoal) {
        // Its roof never moves, so two jiggles at once cannot walk the icon off its place.
        return jolt(structure.icon, static_cast<const EnemyGoal&>(structure).roof.position(), 4, 500ms);
    }
    // Anything that is not an enemy goal is taken to be a wall, so a new kind of structure that is
    // not one needs its own branch before this cast.
    const auto& wall = static_cast<const Wall&>(structure);
    const bool isBarricade = wall.objType == ObjType::barricade;
    for (Object picture : {wall.sprite, wall.icon}) {
        // A barricade is always knocked 6 each way, while an obstacle moves less the higher its
        // level: 5 at level 2, 4 at level 3.
        jolt(picture, wall.position(), isBarricade ? 6 : 7 - wall.level, isBarricade ? 700ms : 500ms);
    }
}

void makeDeadUnit(Vec2 at) {
    const Object corpse =
        sprite(game.britDieSheet, at).scale(1.6).alpha(0.8).tint(grey(0.6)).in(game.groundGroup);
    // The roll picks one of eight facings, so corpses do not all fall the same way.
    game.deadUnit.add(corpse.play(sequenceName(static_cast<Facing>(roll(0, 7)), Action::die)));
    game.deadUnit.add(image("deadUnitIcon-sm.png", at).in(game.pauseOverlayGroup));
}

} // namespace standto
