// The smoke, flash and glow of a rifle shot.
#pragma once

#include "state/records.h"

namespace standto {

void gunSmokeFX(const Unit& unit);

} // namespace standto
