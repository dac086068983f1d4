// The start menu: a new game, a saved one, or the credits.
#pragma once

namespace standto {

void startMenu();

} // namespace standto
