// Opens the stage between a level's story and its attack.
#pragma once

namespace standto {

void planningStage();

} // namespace standto
