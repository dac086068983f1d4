// Dust, smoke, blood and debris. None of it changes the game.
#pragma once

#include "state/records.h"

namespace standto {

enum class Blood { zombie, human };
enum class Size { small, large };

void impactFX(Vec2 at);
void impactJumpFX(Vec2 at);
void buildDustFX(Vec2 at);
void bulletMissFX(Vec2 near);
void blackSmoke(Vec2 at, int puffs);
void smokeCircle(Vec2 at, Colour colour);

void debrisShower(Vec2 at, ObjType structure, Size size);
void bloodBalls(Vec2 at, Blood blood, Size size);
void bloodSplatter(Vec2 at, Blood blood, Size size);

// A zombie's blow on a barricade or an obstacle.
void wallHitFX(const Wall& wall);

// Shakes its pictures, which spring back.
void jiggle(const Structure& structure);

// A corpse, which lies there until the level ends.
void makeDeadUnit(Vec2 at);

} // namespace standto
