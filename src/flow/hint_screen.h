// One tip, between levels and between games.
#pragma once

namespace standto {

void hintScreen();

} // namespace standto
