// Takes the finger's events to the objects that listen. For use within the platform layer.
#pragma once

#include "platform/display.h"

namespace standto::input {

void deliver(const Touch& touch);

// No object if nobody holds it.
Object focus();

// Whoever had the open touch until now is told that it is cancelled.
void setFocus(Object holder);

void reset();

} // namespace standto::input
