// Chooses the documents folder. For use within the platform layer.
#pragma once

#include <filesystem>

namespace standto::documents {

// Makes the folder if it is not there.
void open(const std::filesystem::path& folder);

// This player's own, wherever the system keeps such things.
std::filesystem::path playersFolder();

} // namespace standto::documents
