// The field itself: its ground, its two looks and the view onto it.
#pragma once

#include "platform/clock.h"
#include "platform/display.h"

namespace standto {

void loadBattleFieldGFX();

// The field as drawn art, for the attack; and as a staff map, for planning and the pause.
void setGameLook();
void setPauseLook();

// What is lower on the field draws in front.
inline void depthSort(Object layer) {
    layer.sortChildrenByY();
}

void centreViewOn(Vec2 fieldPoint, Millis time);
Vec2 onField(Vec2 screenPoint);
Vec2 onScreen(Vec2 fieldPoint);

void screenShakes();

} // namespace standto
