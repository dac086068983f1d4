// The three figures on the score plinth. An update shows its counter and puts it on top of the screen.
#pragma once

#include <string>

#include "platform/geometry.h"

namespace standto {

inline constexpr Vec2 scoreCounterSpot{screenCentre.x - 400, 60};
inline constexpr Vec2 coinSpot{screenCentre.x, 60};

inline std::string spacedNumber(int number) {
    return std::to_string(number) + ' ';
}

void updateTheScoreDisplay();
void updateTheMoneyDisplay();
void updateTheZombiesLeftToKillDisplay(Colour colour);
void setCountersAlpha(double alpha);

// Takes the money, and redraws the counter if the HUD is up.
void deductMoneyDisplay(int amount);

// The wave has grown.
void zombieCountWarning();

// A zombie has been killed.
void updateZombieDisplay();

} // namespace standto
