// The account of a level, or of a whole game.
#pragma once

namespace standto {

void scoreSummary();

} // namespace standto
