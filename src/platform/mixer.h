// The life cycle of the sound channels. For use within the platform layer.
#pragma once

#include <string>
#include <vector>

namespace standto::mixer {

// Every channel starts free, unreserved and at full volume. Without a device, or if none opens, all
// works as before but in silence.
void open(bool withDevice);
void close();

// Moves fades and sounds on by one step, and runs the completions of those that end.
void step();

// Holds the device still while the game is in the background.
void suspend();
void resume();

int liveSounds();
std::vector<std::string> takeSoundsStarted();

} // namespace standto::mixer
