// Reads a picture's size from its header, without decoding it. For use within the platform layer.
#pragma once

#include <filesystem>
#include <optional>

#include "platform/geometry.h"

namespace standto {

// Nothing for a file that is missing, or is neither a PNG nor a JPEG.
std::optional<Vec2> readPictureSize(const std::filesystem::path& file);

} // namespace standto
