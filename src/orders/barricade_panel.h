// The panel on which a barricade is upgraded, one level to a tap.
#pragma once

#include "state/records.h"

namespace standto {

// Opens the panel, unless the barricade can go no higher.
void testBarricadeLevel(Barricade& barricade);

} // namespace standto
