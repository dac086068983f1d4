// What barricades, obstacles and buildings have in common: damage that shows, and soldiers who mend it.
#pragma once

#include "state/records.h"

namespace standto {

// Its picture darkens and its icon reddens with its health.
void tintByHealth(const Structure& structure);
void untint(const Structure& structure);

// The first while it is damaged, the second once it is whole.
void refreshTint(const Structure& structure);
void refreshIconTint(const Structure& structure);

// A job is a link with two halves: the soldier's job number and the structure's `isBeingWorkedOnBy`.
void assignJob(Unit& unit, Structure& structure);
bool worksOn(const Unit& unit, const Structure& structure);

// What he is to work on, if it still stands.
Structure* jobOf(const Unit& unit);

// Stops his work and clears both halves of all his links.
void endJob(Unit& unit);

// Ends the job of everyone on the structure. Those who are not walking or asleep take the pose.
void releaseWorkers(Structure& structure, Action pose);

// Stops the worker of a structure that is about to go, where he stands.
void dismissWorker(Structure& structure);

} // namespace standto
