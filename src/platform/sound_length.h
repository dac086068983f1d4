// How long a sound lasts, told from its headers without decoding it. For use within the platform layer.
#pragma once

#include <filesystem>
#include <optional>

#include "platform/clock.h"

namespace standto {

// Knows mp3, wav and aiff. Nothing for a file that is missing or is none of them.
std::optional<Millis> soundLength(const std::filesystem::path& file);

} // namespace standto
