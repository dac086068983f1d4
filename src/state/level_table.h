// The balance of the thirty levels.
#pragma once

namespace standto {

// Lays the current level's tiles, adds any building that it brings, and applies its row of the table.
void loadLevelData();

} // namespace standto
