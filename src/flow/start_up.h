// The first two screens of a run.
#pragma once

namespace standto {

// Sets the state up afresh and opens the headphones notice.
void startGame();

} // namespace standto
