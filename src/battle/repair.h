// Mending structures, and what the work does to the worker. Both loops use these, with their own numbers.
#pragma once

#include "state/records.h"

namespace standto {

// Adds to its health, which may pass its maximum, and shows the work.
void mend(Structure& structure, int amount);

// It is whole: frees everyone who works on it.
void finishRepair(Structure& structure);

void tireFromWork(Unit& unit);

// A fresh worker learns more than a tired one, and a worn-out one nothing. Gives the points earned.
int learnFromWork(Unit& unit);

} // namespace standto
