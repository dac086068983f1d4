// The seconds between the end of an attack and the next screen: a retreat, or a fade to black.
#pragma once

namespace standto {

// The mode already says how the attack has ended.
void leavingTheGameLoop();

} // namespace standto
