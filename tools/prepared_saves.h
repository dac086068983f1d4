// Saves from which any level can be played without playing those before it.
#pragma once

#include <filesystem>
#include <vector>

#include "flow/save_format.h"

namespace standto {

// The level's own wave and buildings, with a full squad of masters inside a ring of barricades, and potions
// to last. It is made in a game of its own, so no other may be running.
SaveSet preparedSave(int level, const std::filesystem::path& documentsFolder);

// Leaves the save a squad of one, who has nothing to shoot with and whom the player has nothing to give.
UnitSaveRecord& leaveLoneSoldier(SaveSet& save);

// A place for every soldier, round the farmhouse. With the view centred, all are clear of the controls.
std::vector<Vec2> squadPosts();

} // namespace standto
