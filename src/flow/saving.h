// Between the running game and a save: taking it down in records, and building it up again.
#pragma once

#include "flow/save_format.h"

namespace standto {

SaveSet captureGame();

// Onto an empty field. Every entity comes back under its own number.
void restoreGame(const SaveSet& set);

// The wave as the save had it, over what the level table has just set.
void restoreSavedWave();

} // namespace standto
