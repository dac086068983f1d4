// The guided tutorials of the first level.
#pragma once

namespace standto {

void planningStageTutorial();

} // namespace standto
