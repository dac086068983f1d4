// The files of the two saves. Whatever fails, and whenever the program dies, the old save or the new one
// loads whole.
//
// A save is first written beside the old one under staging names, its header last. Once that header is
// there the new save counts, and whoever finds it finishes moving the files into place.
#pragma once

#include "flow/save_format.h"

namespace standto {

enum class SaveSlot { playerSave, autoSave };

bool saveExists(SaveSlot slot);
[[nodiscard]] bool writeSave(SaveSlot slot, const SaveSet& set);

// Nothing if any of its files is missing or damaged. Damaged grades only come back empty.
std::optional<SaveSet> readSave(SaveSlot slot);

// Erases both saves and the grades, for a new game.
void deleteSaves();

} // namespace standto
