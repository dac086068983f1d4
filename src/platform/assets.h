// Where the game's pictures, sounds and fonts are. For use within the platform layer.
#pragma once

#include <filesystem>
#include <string>
#include <string_view>
#include <vector>

namespace standto::assets {

// Found from the executable's place, built or installed.
std::filesystem::path pathOf(std::string_view file);

// Names the file on the console, once in a run.
void reportMissing(std::string_view file);
const std::vector<std::string>& missing();
void forgetMissing();

} // namespace standto::assets
