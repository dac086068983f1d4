// The slow tick of the planning stage: work and rest, income, and a wave that grows while the player waits.
#pragma once

namespace standto {

void planningStageLoop();

} // namespace standto
