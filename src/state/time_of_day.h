// The light over the field, and what fighting in it costs.
#pragma once

#include "state/words.h"

namespace standto {

void timeOfDayFn(TimeOfDay timeOfDay);

// Stops the blown sand and the night lamp, which otherwise flicker without end.
void stillTheLight();

} // namespace standto
