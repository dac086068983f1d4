// The light over the field, and what fighting in it costs.
#pragma once

#include "state/words.h"

namespace standto {

void timeOfDayFn(TimeOfDay timeOfDay);

} // namespace standto
