// The panel on which a soldier's stars are spent, one star to a step of a skill.
#pragma once

#include "state/records.h"

namespace standto {

// It stays open when his card is closed.
void unitUpgradePanel(Unit& unit);

} // namespace standto
