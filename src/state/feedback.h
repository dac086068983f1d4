// Small signs that something has happened: messages, rings, coins and figures that fade away.
#pragma once

#include <string>

#include "platform/clock.h"
#include "platform/display.h"

namespace standto {

inline constexpr Vec2 messageSpot{screenCentre.x, 200};

void genericTextWarning(std::string words, Vec2 at = messageSpot, double size = 40, Millis time = 2000ms,
                        Colour colour = yellow);

// Fades an object out and removes it; `swellAway` also grows it on the way.
void fadeAway(Object object, Millis time);
void swellAway(Object object, Millis time, double scale);

// A ring about to spread.
Object impactRing(Vec2 at, Colour colour);

// The glowing ring that marks a finished job, a potion or a find, at a battlefield point.
void goodNewsRing(Vec2 at, Colour colour, Object layer, double scale = 2);

void buttonPressFX(Vec2 at);
void moneySpendAlert(int amount, Vec2 at);

// One coin, thrown from the money counter toward the player.
void flingCoin(Millis flight = 1000ms);

void displayCurrentLevel();

} // namespace standto
