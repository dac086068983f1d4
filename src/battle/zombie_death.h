// The two ways in which a zombie is killed. Either way it is removed, and counted, once.
#pragma once

#include "state/records.h"

namespace standto {

// A shot has finished it.
void scheduleKill(Zombie& zombie);

// The tick has found it with no health left.
void dieOfWounds(Zombie& zombie);

} // namespace standto
