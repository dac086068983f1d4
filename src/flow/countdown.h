// The bar that counts down thirty seconds to an attack which the player has not asked for.
#pragma once

namespace standto {

// Hidden, for a new planning stage.
void makeWarningBar();

// Runs for as long as the whole squad sleeps.
void updateSleepingCountdown(bool tooManySleeping);

// The stage has gone on too long. This one is never withdrawn.
void attackWarningBar();

} // namespace standto
