// Starts the generator afresh. For use within the platform layer.
#pragma once

#include <cstdint>

namespace standto {

void seedRandom(std::uint64_t seed);

} // namespace standto
