// What each planning tick does to a soldier. Work counts on odd ticks and rest on even ones.
#pragma once

#include "state/records.h"

namespace standto {

void planningUpkeep(Unit& unit);

} // namespace standto
