// The curves that tweens follow. For use within the platform layer.
#pragma once

#include "platform/tween.h"

namespace standto {

// How far along its way a tween is when this fraction of its time has passed. Some curves overshoot.
double eased(Ease ease, double fraction);

} // namespace standto
