// The seven image sheets, and how their frames are laid out by action and facing.
#pragma once

#include <string>
#include <vector>

#include "platform/sprite.h"
#include "state/words.h"

namespace standto {

std::vector<SequenceRecord> obstacleSequenceData();
std::vector<SequenceRecord> barricadeSequenceData();
std::vector<SequenceRecord> britSequenceData();
std::vector<SequenceRecord> britDieSequenceData();
std::vector<SequenceRecord> normalZombieSequenceData();
std::vector<SequenceRecord> fatZombieSequenceData();
std::vector<SequenceRecord> leaperZombieSequenceData();

void loadImageSheets();

// "fire" and "downLeft" give "fireDownLeft".
std::string sequenceName(Facing facing, Action action);

// The same for a living figure, which has no sequence for dying or bursting: those give "nothingSet".
std::string pickAnimation(Facing facing, Action action);

// Sets a soldier's or a zombie's action and plays it the way that he faces.
void animate(auto& figure, Action action) {
    figure.currentAction = action;
    figure.sprite.play(pickAnimation(figure.facing, action));
}

} // namespace standto
