// How each level opens, and how the story ends.
#pragma once

namespace standto {

// Plays the current level's scene, or only changes the ambience, and then opens its planning stage.
void cutSceneChecker();

// The closing scene of a completed game, which ends in the teardown.
void outroGood();

} // namespace standto
