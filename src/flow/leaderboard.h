// The end of a game: the player signs his score and sees it among the best.
#pragma once

namespace standto {

// Writes the five entries that a new leaderboard starts with, unless there is one already.
void makeDefaultLeaderboard();

// Asks for his name, then shows the board.
void addScore();

} // namespace standto
