// The leaper's jump: a crouch, an arc over the defences, and a crater in a building.
#pragma once

#include "state/records.h"

namespace standto {

// Once it is in the air it cannot be shot, and it never counts as killed.
void leaperJumps(Zombie& leaper);

} // namespace standto
