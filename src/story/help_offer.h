// Headquarters' one offer of help to a player who is struggling.
#pragma once

#include <cstdint>

namespace standto {

// What his squad, barricades, potions, score and money are worth together.
std::int64_t doesThePlayerNeedSomeHelp();

// Each of its three choices opens the planning stage.
void helpThePlayer();

} // namespace standto
